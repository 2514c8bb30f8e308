import { useCallback, useEffect, useRef, useState } from "react";
import { flushSync } from "react-dom";

/**
 * Like useState, for a value that changes often in the background: while the
 * document is hidden, new values are only kept, not rendered; the newest is
 * committed synchronously the moment the document becomes visible again, so
 * the first frame shown is up to date. A hidden window draws nothing anyway,
 * and rendering the whole desktop on every change is most of its idle cost.
 */
export function useStateWhileVisible<T>(initial: () => T, doc: Document = document): [T, (next: T) => void] {
  const [value, setValue] = useState(initial);
  const pending = useRef<{ value: T } | null>(null);

  const publish = useCallback(
    (next: T) => {
      if (doc.visibilityState === "hidden") {
        pending.current = { value: next };
        return;
      }
      pending.current = null;
      setValue(next);
    },
    [doc],
  );

  useEffect(() => {
    const onVisibilityChange = () => {
      const held = pending.current;
      if (doc.visibilityState === "hidden" || !held) return;
      pending.current = null;
      flushSync(() => setValue(held.value));
    };
    doc.addEventListener("visibilitychange", onVisibilityChange);
    return () => doc.removeEventListener("visibilitychange", onVisibilityChange);
  }, [doc]);

  return [value, publish];
}
