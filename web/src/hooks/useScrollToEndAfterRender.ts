import { useEffect, type RefObject } from "react";

/**
 * Glides the element to the end of its content after every render of the calling
 * component, so a list that the user scrolled up comes back with the next render.
 */
export function useScrollToEndAfterRender(ref: RefObject<HTMLElement>): void {
  useEffect(() => {
    const element = ref.current;
    element?.scrollTo({ top: element.scrollHeight, behavior: "smooth" });
  });
}
