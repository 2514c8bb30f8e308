import { useCallback, useEffect, useRef, useState } from "react";
import { FakeDesktop } from "./components/FakeDesktop/FakeDesktop";
import { useCursorAutoHide } from "./hooks/useCursorAutoHide";
import { useHotkeys } from "./hooks/useHotkeys";
import { useStateWhileVisible } from "./hooks/useStateWhileVisible";
import { loadWorkspaceConfig, saveWorkspaceConfig, type Language, type WorkspaceConfig } from "./lib/config";
import {
  invokeLoadLauncherLanguage,
  isHostWebView,
  isWindowedFullscreenLaunch,
  presentMainWindow,
  requestPageFullscreen,
} from "./lib/hostBridge";
import { MirefoldEngine, createInitialSimulationState } from "./lib/engine";
import type { SimulationState } from "./lib/simulation";

export default function App() {
  const [config, setConfig] = useState<WorkspaceConfig>(() => loadWorkspaceConfig());
  // The engine goes on while the window is hidden; the desktop renders its ticks only when shown.
  const [simulation, setSimulation] = useStateWhileVisible<SimulationState>(() =>
    createInitialSimulationState(config),
  );
  const [settingsOpen, setSettingsOpen] = useState(false);
  const cursorHidden = useCursorAutoHide();
  const engineRef = useRef<MirefoldEngine | null>(null);
  const presentOnFocus = useRef(false);
  // Set by the hide shortcut; a fullscreen-launch answer that comes later must not undo it.
  const hiddenByShortcut = useRef(false);

  // One engine per configuration record; every new record starts over and is saved.
  useEffect(() => {
    const engine = new MirefoldEngine(config, createInitialSimulationState(config), setSimulation);
    engineRef.current = engine;
    engine.start();
    saveWorkspaceConfig(config);
    return () => {
      engine.stop();
      if (engineRef.current === engine) engineRef.current = null;
    };
  }, [config]);

  const reloadLauncherLanguage = useCallback(async (stillMounted: () => boolean) => {
    let answer: string | null;
    try {
      answer = await invokeLoadLauncherLanguage();
    } catch {
      return;
    }
    if (!answer || !stillMounted()) return;
    const language = answer as Language;
    // Applied to the record current on arrival, which may be newer than when asked.
    setConfig((current) => (current.language === language ? current : { ...current, language }));
  }, []);

  useEffect(() => {
    let mounted = true;
    const stillMounted = () => mounted;

    void reloadLauncherLanguage(stillMounted);

    const onFocus = () => {
      void reloadLauncherLanguage(stillMounted);
      if (presentOnFocus.current) void presentMainWindow();
    };
    window.addEventListener("focus", onFocus);

    if (!isHostWebView()) {
      void requestPageFullscreen();
    } else {
      void isWindowedFullscreenLaunch().then((fullscreenLaunch) => {
        if (!fullscreenLaunch || !mounted || hiddenByShortcut.current) return;
        presentOnFocus.current = true;
        void presentMainWindow();
      });
    }

    return () => {
      mounted = false;
      window.removeEventListener("focus", onFocus);
    };
  }, [reloadLauncherLanguage]);

  useHotkeys({
    onToggleVantorell: () => engineRef.current?.toggleVantorell(),
    onToggleSettings: () => setSettingsOpen((open) => !open),
    onHideSimulator: () => {
      hiddenByShortcut.current = true;
      presentOnFocus.current = false;
    },
  });

  const onCloseSettings = useCallback(() => setSettingsOpen(false), []);
  // Taken as it is: the drawer only offers valid values.
  const onConfigChange = useCallback((next: WorkspaceConfig) => setConfig(next), []);

  return (
    <FakeDesktop
      simulation={simulation}
      cursorHidden={cursorHidden}
      config={config}
      settingsOpen={settingsOpen}
      onCloseSettings={onCloseSettings}
      onConfigChange={onConfigChange}
    />
  );
}

export function AppRoot() {
  return <App />;
}
