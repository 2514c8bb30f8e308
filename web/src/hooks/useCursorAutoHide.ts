import { useEffect, useState } from "react";

export const cursorHideDelayMs = 3000;

const activityEvents = ["mousemove", "keydown", "pointerdown"] as const;

/** True once the pointer has been idle for `delayMs`; any input shows it again. */
export function useCursorAutoHide(delayMs: number = cursorHideDelayMs): boolean {
  const [hidden, setHidden] = useState(false);

  useEffect(() => {
    let timer = window.setTimeout(() => setHidden(true), delayMs);
    const onActivity = () => {
      setHidden(false);
      window.clearTimeout(timer);
      timer = window.setTimeout(() => setHidden(true), delayMs);
    };
    // Capture phase: an element that stops an event on its way up still counts as input.
    for (const type of activityEvents) window.addEventListener(type, onActivity, { capture: true, passive: true });
    return () => {
      window.clearTimeout(timer);
      for (const type of activityEvents) window.removeEventListener(type, onActivity, { capture: true });
    };
  }, [delayMs]);

  return hidden;
}
