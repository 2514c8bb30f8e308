import { useCallback, useEffect, useRef } from "react";

export interface PointerFollower {
  onMove(event: PointerEvent): void;
  /** The press is over: released, cancelled, or found lost. */
  onEnd(): void;
}

/**
 * Follows one press to its end, wherever the pointer goes. A release past the page's edge
 * reaches the document and not the element that was pressed, so the moves, the release and
 * a cancel are heard on the window, before anything below can stop them. A release over
 * another program or a framed page may never reach the page at all: a move with no button
 * held means the press is over, and that move is not applied.
 */
export function usePointerFollow() {
  const stopRef = useRef<(() => void) | null>(null);

  const stop = useCallback(() => {
    const detach = stopRef.current;
    stopRef.current = null;
    detach?.();
  }, []);

  const follow = useCallback(
    (follower: PointerFollower) => {
      stop();
      const end = () => {
        stop();
        follower.onEnd();
      };
      const move = (event: PointerEvent) => {
        if (event.buttons === 0) end();
        else follower.onMove(event);
      };
      const options = { capture: true };
      window.addEventListener("pointermove", move, options);
      window.addEventListener("pointerup", end, options);
      window.addEventListener("pointercancel", end, options);
      stopRef.current = () => {
        window.removeEventListener("pointermove", move, options);
        window.removeEventListener("pointerup", end, options);
        window.removeEventListener("pointercancel", end, options);
      };
    },
    [stop],
  );

  useEffect(() => stop, [stop]);

  return { follow, stop };
}
