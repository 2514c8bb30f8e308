import { useLayoutEffect, useRef, useState, type RefObject } from "react";

export interface ContainerWidth<T extends HTMLElement> {
  /** Attach to the element to measure. */
  containerRef: RefObject<T>;
  /** Its client width in whole pixels; 0 until it has been measured. */
  width: number;
}

/**
 * The client width of an element, measured right after mounting and again on every
 * resize the observer reports. Measuring before paint keeps a narrow window from
 * flashing its full ribbon on the first frame.
 */
export function useContainerWidth<T extends HTMLElement = HTMLDivElement>(): ContainerWidth<T> {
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
