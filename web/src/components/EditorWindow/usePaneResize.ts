import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { draggedExplorerWidth, draggedPanelHeight, initialExplorerWidth, initialPanelHeight } from "../../lib/editorPanes";

interface PaneDrag {
  readonly mode: "explorer" | "terminal";
  /** The pointer's x (explorer) or y (terminal) at the press. */
  readonly start: number;
  /** The pane's size at the press. */
  readonly size: number;
}

/**
 * The explorer's width and the bottom panel's height, dragged by their splitters.
 * The limits depend on the body row's width and the code column's height at each move.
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

  useEffect(() => {
    const onMove = (event: PointerEvent) => {
      const drag = dragRef.current;
      if (!drag) return;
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
