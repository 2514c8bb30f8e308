import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  createInitialLayouts,
  currentViewport,
  initialZOrder,
  restoredLayout,
  toggleHiddenLayout,
  toggleMaximizeLayout,
  toggleMinimizeLayout,
  type WindowId,
  type WindowLayout,
} from "../../lib/windowLayout";
import { useMinimizeAnimation } from "./useMinimizeAnimation";
import { usePointerActions } from "./usePointerActions";
import { useStacking } from "./useStacking";
import { useUnseenLayouts } from "./useUnseenLayouts";

export interface WindowManagerOptions {
  operatingSystem: string;
  profile: string;
}

/** Geometry and stacking of the five desktop windows; the desktop draws from it. */
export function useWindowManager({ operatingSystem, profile }: WindowManagerOptions) {
  const [layouts, setLayouts] = useState<WindowLayout[]>(() => createInitialLayouts(profile));
  const layoutsRef = useRef(layouts);
  layoutsRef.current = layouts;
  const operatingSystemRef = useRef(operatingSystem);
  operatingSystemRef.current = operatingSystem;

  const { zOrder, setZOrder, bringToFront } = useStacking(profile);
  const { animatedWindowId, markAnimated, clearAnimated, registerWindowLauncher, launcherFrame } = useMinimizeAnimation();
  const pointer = usePointerActions({ layoutsRef, setLayouts, bringToFront });
  const { resetPointerAction } = pointer;

  const startOver = useCallback(() => {
    resetPointerAction();
    clearAnimated();
    setLayouts(createInitialLayouts(profile));
    setZOrder(initialZOrder(profile));
  }, [profile, resetPointerAction, clearAnimated, setZOrder]);
  const builtFirstFrames = useUnseenLayouts(startOver);

  // A new profile starts over from its own first frames; a new look keeps everything.
  useEffect(() => {
    startOver();
    builtFirstFrames();
  }, [startOver, builtFirstFrames]);

  const updateLayout = useCallback((id: WindowId, change: (layout: WindowLayout) => WindowLayout) => {
    setLayouts((current) => {
      if (!current.some((layout) => layout.id === id)) return current;
      return current.map((layout) => (layout.id === id ? change(layout) : layout));
    });
  }, []);

  const hasLayout = useCallback((id: WindowId) => layoutsRef.current.some((layout) => layout.id === id), []);

  const toggleMaximize = useCallback(
    (id: WindowId) => {
      if (!hasLayout(id)) return;
      bringToFront(id);
      const viewport = currentViewport();
      updateLayout(id, (layout) => toggleMaximizeLayout(layout, operatingSystemRef.current, viewport));
    },
    [bringToFront, hasLayout, updateLayout],
  );

  const toggleMinimize = useCallback(
    (id: WindowId) => {
      if (!hasLayout(id)) return;
      markAnimated(id);
      const target = launcherFrame(id, operatingSystemRef.current);
      updateLayout(id, (layout) => toggleMinimizeLayout(layout, target));
    },
    [hasLayout, launcherFrame, markAnimated, updateLayout],
  );

  const toggleHidden = useCallback((id: WindowId) => updateLayout(id, toggleHiddenLayout), [updateLayout]);

  const restoreWindow = useCallback(
    (id: WindowId) => {
      if (!hasLayout(id)) return;
      bringToFront(id);
      markAnimated(id);
      updateLayout(id, restoredLayout);
    },
    [bringToFront, hasLayout, markAnimated, updateLayout],
  );

  const activateWindow = useCallback(
    (id: WindowId) => {
      const layout = layoutsRef.current.find((entry) => entry.id === id);
      if (!layout) return;
      if (layout.isHidden || layout.isMinimized) restoreWindow(id);
      else bringToFront(id);
    },
    [bringToFront, restoreWindow],
  );

  const derived = useMemo(() => {
    const rank = new Map(zOrder.map((id, index) => [id, index]));
    const orderedLayouts = layouts
      .filter((layout) => !layout.isHidden)
      .sort((a, b) => (rank.get(a.id) ?? 0) - (rank.get(b.id) ?? 0));
    const activeLayouts = orderedLayouts.filter((layout) => !layout.isMinimized);
    const hiddenLayouts = layouts.filter((layout) => layout.isHidden);
    const maximizedWindowId = activeLayouts.find((layout) => layout.isMaximized)?.id ?? null;
    const frontmostWindowId = activeLayouts.length > 0 ? activeLayouts[activeLayouts.length - 1].id : null;
    const minimizedWindows: ReadonlySet<WindowId> = new Set(
      layouts.filter((layout) => layout.isMinimized).map((layout) => layout.id),
    );
    return { orderedLayouts, activeLayouts, hiddenLayouts, maximizedWindowId, frontmostWindowId, minimizedWindows };
  }, [layouts, zOrder]);

  return {
    layouts,
    zOrder,
    interactingWindowId: pointer.interactingWindowId,
    /** The edge of the resize under way, for the frame's cursor; null during a drag or at rest. */
    interactingResizeEdge: pointer.interactingResizeEdge,
    animatedWindowId,
    pointerActionRef: pointer.pointerActionRef,
    ...derived,
    bringToFront,
    startDrag: pointer.startDrag,
    startResize: pointer.startResize,
    startResizeFromEdge: pointer.startResizeFromEdge,
    handlePointerMove: pointer.handlePointerMove,
    handlePointerUp: pointer.handlePointerUp,
    toggleMaximize,
    toggleMinimize,
    toggleHidden,
    restoreWindow,
    activateWindow,
    registerWindowLauncher,
    handleMacTitleBarPointerDown: pointer.handleMacTitleBarPointerDown,
  };
}

export type WindowManager = ReturnType<typeof useWindowManager>;
