import { useCallback, useLayoutEffect, useRef, type WheelEvent } from "react";

/** Scroll distance of one wheel line, for mice that report lines instead of pixels. */
const wheelLinePixels = 16;

/**
 * The tab strip's sideways scrolling once its tabs outgrow it: the selected tab is
 * brought into view whenever the selection, the tabs or the strip's width change, and
 * an upright wheel scrolls the strip, since no scroll bar is shown.
 */
export function useTabStripScroll(selectedId: string | undefined, tabCount: number) {
  const scrollerRef = useRef<HTMLDivElement>(null);

  const reveal = useCallback(() => {
    const scroller = scrollerRef.current;
    const tab = scroller?.querySelector<HTMLElement>('[aria-selected="true"]');
    if (!scroller || !tab) return;
    // Layout offsets, not the on-screen box: the window frame may be tilted.
    const left = tab.offsetLeft;
    const right = left + tab.offsetWidth;
    if (left < scroller.scrollLeft) scroller.scrollLeft = left;
    else if (right > scroller.scrollLeft + scroller.clientWidth) scroller.scrollLeft = right - scroller.clientWidth;
  }, []);

  useLayoutEffect(reveal, [reveal, selectedId, tabCount]);

  useLayoutEffect(() => {
    const scroller = scrollerRef.current;
    if (!scroller || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(reveal);
    observer.observe(scroller);
    return () => observer.disconnect();
  }, [reveal]);

  const onWheel = useCallback((event: WheelEvent<HTMLDivElement>) => {
    const scroller = event.currentTarget;
    if (scroller.scrollWidth <= scroller.clientWidth || Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
    scroller.scrollLeft += event.deltaMode === 1 ? event.deltaY * wheelLinePixels : event.deltaY;
  }, []);

  return { scrollerRef, onWheel };
}
