import { useCallback, useEffect, useRef, useState, type Dispatch, type MutableRefObject, type SetStateAction } from "react";
import {
  applyPointerMove,
  currentViewport,
  resizeEdgeAt,
  type PointerAction,
  type ResizeEdge,
  type WindowId,
  type WindowLayout,
} from "../../lib/windowLayout";
import { usePointerFollow } from "../../hooks/usePointerFollow";
import { createTextSelectionGuard } from "./textSelection";

/** What the handlers read of a pointer event; React's and the DOM's events both fit. */
export interface PointerPress {
  target: EventTarget | null;
  clientX: number;
  clientY: number;
  preventDefault(): void;
}

export interface PointerMove {
  clientX: number;
  clientY: number;
}

export function frameElementId(id: WindowId): string {
  return `tesk-window-${id}`;
}

/** Whether the press landed on a window's close, minimise or maximise control. */
export function isWindowControl(target: EventTarget | null): boolean {
  return typeof Element !== "undefined" && target instanceof Element && target.closest("[data-window-control]") !== null;
}

interface PointerActionDeps {
  layoutsRef: MutableRefObject<WindowLayout[]>;
  setLayouts: Dispatch<SetStateAction<WindowLayout[]>>;
  bringToFront: (id: WindowId) => void;
}

/**
 * Dragging and resizing. The action lives in a ref so each move sees the press
 * that started it without waiting for a render; its moves and its end are followed
 * on the whole page, wherever the pointer goes.
 */
export function usePointerActions({ layoutsRef, setLayouts, bringToFront }: PointerActionDeps) {
  const pointerActionRef = useRef<PointerAction | null>(null);
  const [interactingWindowId, setInteractingWindowId] = useState<WindowId | null>(null);
  // Held as state as well, so a new press on another edge redraws the resize cursor.
  const [interactingResizeEdge, setInteractingResizeEdge] = useState<ResizeEdge | null>(null);
  const selectionRef = useRef(createTextSelectionGuard());
  const { follow, stop: stopFollowing } = usePointerFollow();

  const handlePointerMove = useCallback(
    (event: PointerMove) => {
      const action = pointerActionRef.current;
      if (!action) return;
      const { clientX, clientY } = event;
      const viewport = currentViewport();
      setLayouts((layouts) => {
        const index = layouts.findIndex((layout) => layout.id === action.id);
        if (index < 0) return layouts;
        const moved = applyPointerMove(layouts[index], action, clientX, clientY, viewport);
        if (moved === layouts[index]) return layouts;
        const next = layouts.slice();
        next[index] = moved;
        return next;
      });
    },
    [setLayouts],
  );

  const endPointerAction = useCallback(() => {
    stopFollowing();
    pointerActionRef.current = null;
    setInteractingWindowId(null);
    setInteractingResizeEdge(null);
    selectionRef.current.resume();
  }, [stopFollowing]);

  const begin = useCallback(
    (layout: WindowLayout, mode: PointerAction["mode"], edge: ResizeEdge | undefined, clientX: number, clientY: number) => {
      bringToFront(layout.id);
      setInteractingWindowId(layout.id);
      setInteractingResizeEdge(edge ?? null);
      selectionRef.current.suspend();
      pointerActionRef.current = {
        id: layout.id,
        mode,
        ...(edge ? { resizeEdge: edge } : {}),
        startX: clientX,
        startY: clientY,
        originPosition: layout.position,
        originSize: layout.size,
      };
      follow({ onMove: handlePointerMove, onEnd: endPointerAction });
    },
    [bringToFront, follow, handlePointerMove, endPointerAction],
  );

  const findLayout = useCallback((id: WindowId) => layoutsRef.current.find((layout) => layout.id === id), [layoutsRef]);

  const startDrag = useCallback(
    (id: WindowId, clientX: number, clientY: number) => {
      const layout = findLayout(id);
      if (!layout || layout.isMaximized) return;
      begin(layout, "drag", undefined, clientX, clientY);
    },
    [begin, findLayout],
  );

  const startResizeFromEdge = useCallback(
    (id: WindowId, edge: ResizeEdge, clientX: number, clientY: number) => {
      const layout = findLayout(id);
      if (!layout || layout.isMaximized || layout.isMinimized) return;
      begin(layout, "resize", edge, clientX, clientY);
    },
    [begin, findLayout],
  );

  const startResize = useCallback(
    (id: WindowId, clientX: number, clientY: number) => {
      const layout = findLayout(id);
      if (!layout || layout.isMaximized || layout.isMinimized) return;
      const element = document.getElementById(frameElementId(id));
      if (!element) return;
      const edge = resizeEdgeAt(clientX, clientY, element.getBoundingClientRect());
      if (!edge) return;
      begin(layout, "resize", edge, clientX, clientY);
    },
    [begin, findLayout],
  );

  const handleMacTitleBarPointerDown = useCallback(
    (id: WindowId, event: PointerPress) => {
      if (isWindowControl(event.target)) return;
      event.preventDefault();
      startDrag(id, event.clientX, event.clientY);
    },
    [startDrag],
  );

  useEffect(() => () => selectionRef.current.resume(), []);

  return {
    pointerActionRef,
    interactingWindowId,
    interactingResizeEdge,
    startDrag,
    startResize,
    startResizeFromEdge,
    handlePointerMove,
    handlePointerUp: endPointerAction,
    resetPointerAction: endPointerAction,
    handleMacTitleBarPointerDown,
  };
}
