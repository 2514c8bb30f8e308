import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import {
  draggedExplorerWidth,
  draggedPanelHeight,
  explorerWidthWithin,
  initialExplorerWidth,
  initialPanelHeight,
  panelHeightWithin,
} from "../../lib/editorPanes";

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

  useEffect(() => {
    const onMove = (event: PointerEvent) => {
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
    };
    const onRelease = () => {
      dragRef.current = null;
    };
    window.addEventListener("pointermove", onMove);
    window.addEventListener("pointerup", onRelease);
    window.addEventListener("pointercancel", onRelease);
    return () => {
      window.removeEventListener("pointermove", onMove);
      window.removeEventListener("pointerup", onRelease);
      window.removeEventListener("pointercancel", onRelease);
    };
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
  const onExplorerSplitterDown = useCallback((event: ReactPointerEvent) => {
    event.preventDefault();
    event.stopPropagation();
    dragRef.current = { mode: "explorer", start: event.clientX, size: sizesRef.current.explorerWidth };
  }, []);

  const onPanelSplitterDown = useCallback((event: ReactPointerEvent) => {
    event.preventDefault();
    event.stopPropagation();
    dragRef.current = { mode: "terminal", start: event.clientY, size: sizesRef.current.panelHeight };
  }, []);

  return { explorerWidth, panelHeight, bodyRowRef, codeColumnRef, onExplorerSplitterDown, onPanelSplitterDown };
}
