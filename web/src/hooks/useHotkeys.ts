import { useEffect, useRef } from "react";
import { hideMainWindow, isMacHost } from "../lib/hostBridge";

export interface HotkeyHandlers {
  onToggleVantorell: () => void;
  onToggleSettings: () => void;
  onHideSimulator: () => void;
}

/**
 * The page's keyboard shortcuts, matched by physical key code so the layout
 * does not matter. Listens in the capture phase so no field can keep a key
 * from it; Space is taken even from text fields, repeats included.
 */
export function useHotkeys(handlers: HotkeyHandlers): void {
  const latest = useRef(handlers);
  latest.current = handlers;

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.code === "Space") {
        event.preventDefault();
        latest.current.onToggleVantorell();
        return;
      }
      if (event.code === "KeyB" && event.metaKey && event.altKey && isMacHost()) {
        event.preventDefault();
        latest.current.onHideSimulator();
        void hideMainWindow();
        return;
      }
      if (event.code === "KeyM" && event.metaKey) {
        // Command+M would minimise the window.
        event.preventDefault();
        return;
      }
      if (event.code === "Comma" && (event.metaKey || event.ctrlKey)) {
        event.preventDefault();
        latest.current.onToggleSettings();
      }
    };
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, []);
}
