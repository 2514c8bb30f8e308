import { useLayoutEffect, useRef, useState, type RefObject } from "react";

/**
 * The client width of the element behind `containerRef`, in whole pixels; 0 until it
 * has been measured. Measured once after mounting and again on every resize the
 * platform reports.
 */
export function useContainerWidth<T extends HTMLElement = HTMLDivElement>(): { containerRef: RefObject<T>; width: number } {
  const containerRef = useRef<T>(null);
  const [width, setWidth] = useState(0);

  useLayoutEffect(() => {
    const element = containerRef.current;
    if (!element) return;
    const measure = () => setWidth(element.clientWidth);
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  return { containerRef, width };
}
