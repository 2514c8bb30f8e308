import { useEffect, useState, type RefObject } from "react";

/**
 * Whether the element's content box (its width without padding) is narrower than
 * `width`; false until the first observation.
 */
export function useNarrowerThan(ref: RefObject<HTMLElement>, width: number): boolean {
  const [narrow, setNarrow] = useState(false);
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      if (entry) setNarrow(entry.contentRect.width < width);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref, width]);
  return narrow;
}
