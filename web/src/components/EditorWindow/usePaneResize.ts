import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import {
  draggedExplorerWidth,
  draggedPanelHeight,
  explorerWidthWithin,
  initialExplorerWidth,
  initialPanelHeight,
  panelHeightWithin,
} from "../../lib/editorPanes";
import { usePointerFollow } from "../../hooks/usePointerFollow";

interface PaneDrag {
  readonly mode: "explorer" | "terminal";
  /** The pointer's x (explorer) or y (terminal) at the press. */
  readonly start: number;
  /** The pane's size at the press. */
  readonly size: number;
}

/**
 * The explorer's width and the bottom panel's height, dragged by their splitters.
 * The limits depend on the body row's width and the code column's height at each move;
 * a pane once dragged is held within them when the window shrinks, too.
 */
export function usePaneResize() {
  const [explorerWidth, setExplorerWidth] = useState(initialExplorerWidth);
  const [panelHeight, setPanelHeight] = useState(initialPanelHeight);
  const bodyRowRef = useRef<HTMLDivElement>(null);
  const codeColumnRef = useRef<HTMLDivElement>(null);
  const dragRef = useRef<PaneDrag | null>(null);
  // The splitters read the current sizes without being rebuilt on every change.
  const sizesRef = useRef({ explorerWidth, panelHeight });
  sizesRef.current = { explorerWidth, panelHeight };
  // The starting sizes stand until their first drag; after it, a smaller window lowers the limits.
  const dragged = useRef({ explorer: false, terminal: false });

  const { follow } = usePointerFollow();
  const onMove = useCallback((event: PointerEvent) => {
    const drag = dragRef.current;
    if (!drag) return;
    dragged.current[drag.mode] = true;
    if (drag.mode === "explorer") {
      // Layout sizes, not the on-screen box: the window frame may be tilted.
      const rowWidth = bodyRowRef.current?.clientWidth ?? 0;
      setExplorerWidth(draggedExplorerWidth(drag.size, event.clientX - drag.start, rowWidth));
    } else {
      const columnHeight = codeColumnRef.current?.clientHeight ?? 0;
      setPanelHeight(draggedPanelHeight(drag.size, event.clientY - drag.start, columnHeight));
    }
  }, []);
  const onEnd = useCallback(() => {
    dragRef.current = null;
  }, []);

  useEffect(() => {
    const row = bodyRowRef.current;
    const column = codeColumnRef.current;
    if (!row || !column || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => {
      if (dragged.current.explorer) setExplorerWidth((width) => explorerWidthWithin(width, row.clientWidth));
      if (dragged.current.terminal) setPanelHeight((height) => panelHeightWithin(height, column.clientHeight));
    });
    observer.observe(row);
    observer.observe(column);
    return () => observer.disconnect();
  }, []);

  // The press stays with the splitter: the frame neither comes to front nor starts an edge resize.
  const beginDrag = useCallback(
    (event: ReactPointerEvent, drag: PaneDrag) => {
      event.preventDefault();
      event.stopPropagation();
      dragRef.current = drag;
      follow({ onMove, onEnd });
    },
    [follow, onMove, onEnd],
  );
  const onExplorerSplitterDown = useCallback(
    (event: ReactPointerEvent) => beginDrag(event, { mode: "explorer", start: event.clientX, size: sizesRef.current.explorerWidth }),
    [beginDrag],
  );
  const onPanelSplitterDown = useCallback(
    (event: ReactPointerEvent) => beginDrag(event, { mode: "terminal", start: event.clientY, size: sizesRef.current.panelHeight }),
    [beginDrag],
  );

  return { explorerWidth, panelHeight, bodyRowRef, codeColumnRef, onExplorerSplitterDown, onPanelSplitterDown };
}
