import { useLayoutEffect, useRef } from "react";

/**
 * Takes an element that is out of sight (a closed panel, a minimised window)
 * out of reach of the keyboard: nothing in it can be focused, and a control in
 * it that still has the focus loses it, so the keys it would take (arrows on a
 * select, Enter on a button) go nowhere.
 */
export function useInert<T extends HTMLElement>(inert: boolean) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    element.inert = inert;
    // Engines without the property leave the focus where it was.
    const focused = element.ownerDocument.activeElement;
    if (inert && focused instanceof HTMLElement && element.contains(focused)) focused.blur();
  }, [inert]);
  return ref;
}
