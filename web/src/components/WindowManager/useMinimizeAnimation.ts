import { useCallback, useEffect, useRef, useState } from "react";
import {
  animationPeriodMs,
  currentViewport,
  fallbackLauncherFrame,
  type WindowFrame,
  type WindowId,
} from "../../lib/windowLayout";

/**
 * The window whose frame is flying into or out of its Dock icon or taskbar
 * button, and the launcher elements that are the targets of that flight.
 */
export function useMinimizeAnimation() {
  const [animatedWindowId, setAnimatedWindowId] = useState<WindowId | null>(null);
  const timerRef = useRef<ReturnType<typeof setTimeout> | null>(null);
  const launchersRef = useRef(new Map<WindowId, Element | null>());

  const markAnimated = useCallback((id: WindowId) => {
    if (timerRef.current !== null) clearTimeout(timerRef.current);
    setAnimatedWindowId(id);
    timerRef.current = setTimeout(() => {
      timerRef.current = null;
      // A later mark for another window keeps its own animation.
      setAnimatedWindowId((current) => (current === id ? null : current));
    }, animationPeriodMs);
  }, []);

  const clearAnimated = useCallback(() => setAnimatedWindowId(null), []);

  const registerWindowLauncher = useCallback((id: WindowId, element: Element | null) => {
    launchersRef.current.set(id, element);
  }, []);

  /** The launcher's rectangle right now, or the fallback square above the bottom edge. */
  const launcherFrame = useCallback((id: WindowId, operatingSystem: string): WindowFrame => {
    const element = launchersRef.current.get(id);
    if (element) {
      const rect = element.getBoundingClientRect();
      return { position: { x: rect.left, y: rect.top }, size: { width: rect.width, height: rect.height } };
    }
    return fallbackLauncherFrame(operatingSystem, currentViewport());
  }, []);

  useEffect(
    () => () => {
      if (timerRef.current !== null) clearTimeout(timerRef.current);
      timerRef.current = null;
    },
    [],
  );

  return { animatedWindowId, markAnimated, clearAnimated, registerWindowLauncher, launcherFrame };
}
