import { useCallback, useEffect, useRef } from "react";
import { flushSync } from "react-dom";
import { currentViewport, type Size } from "../../lib/windowLayout";

/**
 * First frames built while the document is hidden are built for a viewport no
 * one has seen: the host's window waits hidden at its creation size until it
 * is shown over a monitor, often much larger. While nobody has pressed or
 * typed anything since, they are built again, before the next frame is drawn,
 * whenever the document is visible at another viewport size. First frames
 * built while visible keep the rule that a viewport resize recomputes nothing.
 *
 * Returns `built`, to be called each time the first frames are built.
 */
export function useUnseenLayouts(rebuild: () => void, doc: Document = document): () => void {
  // The viewport the unseen first frames were built for; null once seen and touched.
  const unseen = useRef<Size | null>(null);

  const built = useCallback(() => {
    unseen.current = doc.visibilityState === "hidden" ? currentViewport() : null;
  }, [doc]);

  useEffect(() => {
    const view = doc.defaultView;
    const onChange = () => {
      const size = unseen.current;
      if (!size || doc.visibilityState === "hidden") return;
      const now = currentViewport();
      if (now.width === size.width && now.height === size.height) return;
      unseen.current = now;
      flushSync(rebuild);
    };
    const onTouch = () => {
      unseen.current = null;
    };
    doc.addEventListener("visibilitychange", onChange);
    view?.addEventListener("resize", onChange);
    view?.addEventListener("pointerdown", onTouch, true);
    view?.addEventListener("keydown", onTouch, true);
    return () => {
      doc.removeEventListener("visibilitychange", onChange);
      view?.removeEventListener("resize", onChange);
      view?.removeEventListener("pointerdown", onTouch, true);
      view?.removeEventListener("keydown", onTouch, true);
    };
  }, [doc, rebuild]);

  return built;
}
