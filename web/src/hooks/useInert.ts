import { useLayoutEffect, useRef } from "react";

/**
 * Takes an element that is out of sight (a closed panel, a minimised window)
 * out of reach of the keyboard: nothing in it can be focused, and a control in
 * it that still has the focus loses it, so the keys it would take (arrows on a
 * select, Enter on a button) go nowhere. Set as a property: this React version
 * does not know the attribute.
 */
export function useInert<T extends HTMLElement>(inert: boolean) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    if (ref.current) ref.current.inert = inert;
  }, [inert]);
  return ref;
}
