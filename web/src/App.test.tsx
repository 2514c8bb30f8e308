import { act, fireEvent, render } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { FakeDesktopProps } from "./components/FakeDesktop/FakeDesktop";
import type { WorkspaceConfig } from "./lib/config";
import type { SimulationState } from "./lib/simulation";
import * as core from "./shell/core";
import { deferred, installFakeBridge, type FakeBridge, type FakeHandler } from "./test/fakeBridge";
import App, { AppRoot } from "./App";
import { setShellCoreLoader } from "./lib/hostBridge";
import { macUserAgent, windowsUserAgent } from "./test/userAgents";

const track = vi.hoisted(() => ({
  log: [] as string[],
  desktop: [] as unknown[],
  desktopMounts: 0,
  engines: [] as Array<{ timers: Map<string, unknown> }>,
  saves: [] as unknown[],
}));

// The desktop is replaced by a recorder of the props it would receive.
vi.mock("./components/FakeDesktop/FakeDesktop", async () => {
  const { useEffect } = await import("react");
  return {
    FakeDesktop(props: unknown) {
      track.desktop.push(props);
      useEffect(() => {
        track.desktopMounts += 1;
      }, []);
      return null;
    },
  };
});

vi.mock("./lib/engine", async (importOriginal) => {
  const real = await importOriginal<typeof import("./lib/engine")>();
  class RecordingEngine extends real.MirefoldEngine {
    constructor(...args: ConstructorParameters<typeof real.MirefoldEngine>) {
      super(...args);
      track.engines.push(this);
      track.log.push("engine:new");
    }
    start() {
      track.log.push("engine:start");
      super.start();
    }
    stop() {
      track.log.push("engine:stop");
      super.stop();
    }
  }
  return { ...real, MirefoldEngine: RecordingEngine };
});

vi.mock("./lib/config", async (importOriginal) => {
  const real = await importOriginal<typeof import("./lib/config")>();
  return {
    ...real,
    saveWorkspaceConfig(config: WorkspaceConfig) {
      track.saves.push(config);
      track.log.push("save");
      real.saveWorkspaceConfig(config);
    },
  };
});

// Every bridge function logs its own name when called, to check the order of start-up.
vi.mock("./lib/hostBridge", async (importOriginal) => {
  const real = await importOriginal<typeof import("./lib/hostBridge")>();
  const logged = Object.entries(real).map(([name, value]) =>
    typeof value === "function" && name !== "setShellCoreLoader"
      ? [name, (...args: unknown[]) => (track.log.push(name), (value as (...a: unknown[]) => unknown)(...args))]
      : [name, value],
  );
  return Object.fromEntries(logged);
});

let bridge: FakeBridge | undefined;
let attempted: string[];
let requestFullscreen: ReturnType<typeof vi.fn>;

function desktop(): FakeDesktopProps {
  return track.desktop[track.desktop.length - 1] as FakeDesktopProps;
}
const config = (): WorkspaceConfig => desktop().config;
const simulation = () => desktop().simulation as SimulationState;

async function settle() {
  await act(async () => {
    for (let i = 0; i < 30; i += 1) await Promise.resolve();
  });
}

async function mount(options: { host?: Record<string, FakeHandler>; userAgent?: string; stored?: object } = {}) {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(options.userAgent ?? windowsUserAgent);
  if (options.stored) localStorage.setItem("mirefold-config", JSON.stringify(options.stored));
  if (options.host) bridge = installFakeBridge(options.host);
  const view = render(<App />);
  await settle();
  return view;
}

async function focusWindow() {
  fireEvent.focus(window);
  await settle();
}

function pressKey(init: KeyboardEventInit) {
  act(() => {
    fireEvent.keyDown(window, init);
  });
}

const storedConfig = () => JSON.parse(localStorage.getItem("mirefold-config") ?? "null");

beforeEach(() => {
  vi.useFakeTimers();
  track.log.length = 0;
  track.desktop.length = 0;
  track.desktopMounts = 0;
  track.engines.length = 0;
  track.saves.length = 0;
  localStorage.clear();
  attempted = [];
  // Every host command the page tries, sent or not, goes through this core.
  setShellCoreLoader(async () => ({
    ...core,
    invoke: <T,>(cmd: string, args?: core.InvokeArgs) => {
      attempted.push(cmd);
      return core.invoke<T>(cmd, args);
    },
  }));
  requestFullscreen = vi.fn(async () => undefined);
  Object.defineProperty(document.documentElement, "requestFullscreen", { configurable: true, value: requestFullscreen });
  const listen = window.addEventListener.bind(window);
  vi.spyOn(window, "addEventListener").mockImplementation((type, listener, opts) => {
    track.log.push(`listen:${type}`);
    listen(type, listener, opts);
  });
});

afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
  setShellCoreLoader();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  vi.useRealTimers();
  delete (document.documentElement as Partial<HTMLElement>).requestFullscreen;
});

describe("start-up", () => {
  it("runs in order outside the host and saves the loaded record once", async () => {
    await mount({ stored: { profile: "developer", slackChannelName: "#incident-bridge", extra: 7 } });
    expect(track.log).toEqual([
      "listen:mousemove",
      "listen:keydown",
      "listen:pointerdown",
      "engine:new",
      "engine:start",
      "save",
      "invokeLoadLauncherLanguage",
      "listen:focus",
      "isHostWebView",
      "requestPageFullscreen",
      "listen:keydown",
    ]);
    // The normalised record replaces what was stored, unknown keys kept.
    expect(storedConfig()).toMatchObject({ profile: "developer", slackChannelName: "workspace-updates", extra: 7 });
    expect(track.engines).toHaveLength(1);
    // The engine's first emit replaced the initial state.
    expect(simulation().terminalLogs).toHaveLength(18);

    for (let second = 0; second < 20; second += 1) act(() => vi.advanceTimersByTime(1_000));
    expect(track.desktop.length).toBeGreaterThan(20);
    expect(track.saves).toHaveLength(1);
  });

  it("asks the fullscreen question inside the host, in the same place", async () => {
    await mount({ host: { load_launcher_language: () => null, should_launch_windowed_fullscreen: () => false } });
    const order = track.log.filter((entry) => !entry.startsWith("listen:") || entry === "listen:focus");
    expect(order.slice(0, 7)).toEqual([
      "engine:new",
      "engine:start",
      "save",
      "invokeLoadLauncherLanguage",
      "listen:focus",
      "isHostWebView",
      "isWindowedFullscreenLaunch",
    ]);
    expect(requestFullscreen).not.toHaveBeenCalled();
  });

  it("outside the host asks for full screen once and never presents, hides or asks about the launch", async () => {
    await mount({ userAgent: macUserAgent });
    await focusWindow();
    await focusWindow();
    pressKey({ code: "KeyB", metaKey: true, altKey: true });
    await settle();
    await focusWindow();
    expect(requestFullscreen).toHaveBeenCalledTimes(1);
    expect(attempted).toEqual(Array(4).fill("load_launcher_language"));
    expect(config().language).toBe("en");
    expect(track.engines).toHaveLength(1);
  });

  it("stops everything when it goes away, and drops a start-up language answer that comes later", async () => {
    const answer = deferred<string>();
    bridge = installFakeBridge({ load_launcher_language: () => answer.promise, should_launch_windowed_fullscreen: () => true });
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(windowsUserAgent);
    const view = render(<AppRoot />);
    await settle();
    view.unmount();
    answer.resolve("de");
    await settle();
    fireEvent.focus(window);
    fireEvent.keyDown(window, { code: "Space" });
    await settle();
    expect(track.saves).toHaveLength(1);
    expect(track.engines[0].timers.size).toBe(0);
    const renders = track.desktop.length;
    act(() => vi.advanceTimersByTime(60_000));
    expect(track.desktop.length).toBe(renders);
    expect(bridge.commands().filter((cmd) => cmd === "load_launcher_language")).toHaveLength(1);
  });
});

describe("configuration changes", () => {
  it("restart the engine with fresh content while ids keep counting, and save the new record", async () => {
    await mount({ stored: { profile: "developer", language: "en" } });
    pressKey({ code: "Space" });
    act(() => vi.advanceTimersByTime(5_000));
    expect(simulation().vantorell).toBe(true);
    expect(simulation().panicIntensity).toBeGreaterThan(0.14);
    const lastId = Math.max(...simulation().terminalLogs.map((line) => line.id));
    const lastChatId = Math.max(...simulation().chatMessages.map((message) => message.id));

    const next = { ...config(), colorMode: "light" as const };
    act(() => desktop().onConfigChange(next));

    expect(track.engines).toHaveLength(2);
    expect(track.engines[0].timers.size).toBe(0);
    expect(config()).toBe(next);
    expect(simulation()).toMatchObject({ vantorell: false, panicIntensity: 0 });
    expect(simulation().terminalLogs).toHaveLength(18);
    expect(Math.min(...simulation().terminalLogs.map((line) => line.id))).toBeGreaterThan(lastId);
    expect(Math.min(...simulation().chatMessages.map((message) => message.id))).toBeGreaterThan(lastChatId);
    expect(track.saves).toEqual([expect.anything(), next]);
    expect(storedConfig().colorMode).toBe("light");
    // The desktop is re-rendered, not mounted again.
    expect(track.desktopMounts).toBe(1);

    // The old engine is silent; Space now reaches the new one.
    pressKey({ code: "Space" });
    expect(simulation().vantorell).toBe(true);
  });

  it("takes the record as it is, without normalising", async () => {
    await mount();
    const odd = { ...config(), slackChannelName: "#incident-bridge", language: "xx" };
    act(() => desktop().onConfigChange(odd as unknown as WorkspaceConfig));
    expect(config()).toBe(odd);
    expect(storedConfig()).toMatchObject({ slackChannelName: "#incident-bridge", language: "xx" });
  });
});

describe("launcher language", () => {
  function launcherHost(language: () => unknown) {
    return { load_launcher_language: language, should_launch_windowed_fullscreen: () => false };
  }

  it("is applied at start and at focus when it differs, and an equal answer changes nothing", async () => {
    let language: unknown = "fr";
    await mount({ host: launcherHost(() => language) });
    expect(config().language).toBe("fr");
    expect(track.engines).toHaveLength(2);
    expect(storedConfig().language).toBe("fr");

    const before = config();
    await focusWindow();
    expect(config()).toBe(before);
    expect(track.engines).toHaveLength(2);
    expect(track.saves).toHaveLength(2);

    pressKey({ code: "Space" });
    expect(simulation().vantorell).toBe(true);
    language = "de";
    await focusWindow();
    expect(config()).toEqual({ ...before, language: "de" });
    expect(simulation().vantorell).toBe(false);
    expect(track.engines).toHaveLength(3);
    expect(storedConfig().language).toBe("de");
  });

  it.each([
    ["no answer", () => null],
    ["an empty answer", () => ""],
    [
      "a failing query",
      () => {
        throw new Error("settings unreadable");
      },
    ],
  ])("%s changes nothing", async (_name, answer) => {
    await mount({ host: launcherHost(answer), stored: { language: "es" } });
    await focusWindow();
    expect(config().language).toBe("es");
    expect(track.engines).toHaveLength(1);
    expect(track.saves).toHaveLength(1);
  });

  it("is applied to the record current when the answer arrives", async () => {
    const answers = [deferred<string | null>()];
    let asked = 0;
    await mount({ host: launcherHost(() => (asked++ === 0 ? null : answers[0].promise)) });
    await focusWindow();
    expect(asked).toBe(2);

    const edited = { ...config(), colorMode: "light" as const, profile: "developer" as const };
    act(() => desktop().onConfigChange(edited));
    answers[0].resolve("de");
    await settle();

    expect(config()).toEqual({ ...edited, language: "de" });
    expect(track.saves.slice(-2)).toEqual([edited, { ...edited, language: "de" }]);
  });
});

describe("fullscreen launch", () => {
  function fullscreenHost(fullscreen: FakeHandler, coverMonitor: FakeHandler = () => "index:1") {
    return {
      load_launcher_language: () => null,
      should_launch_windowed_fullscreen: fullscreen,
      load_launcher_cover_monitor: coverMonitor,
      present_main_window: () => null,
      hide_main_window: () => null,
    };
  }
  const presents = () => bridge!.callsOf("present_main_window");

  it("presents at start and on every focus until Command+Option+B on a Mac", async () => {
    await mount({ host: fullscreenHost(() => true), userAgent: macUserAgent });
    expect(bridge!.commands()).toEqual([
      "load_launcher_language",
      "should_launch_windowed_fullscreen",
      "load_launcher_cover_monitor",
      "present_main_window",
    ]);
    expect(presents()[0].args).toEqual({ targetMonitorId: "index:1" });

    await focusWindow();
    await focusWindow();
    expect(presents()).toHaveLength(3);

    pressKey({ code: "KeyB", key: "∫", metaKey: true, altKey: true });
    await settle();
    expect(bridge!.commands().at(-1)).toBe("hide_main_window");

    await focusWindow();
    await focusWindow();
    expect(presents()).toHaveLength(3);
    expect(bridge!.callsOf("load_launcher_language")).toHaveLength(5);
  });

  it("a hide shortcut pressed before the launch answer arrives keeps the window hidden", async () => {
    const answer = deferred<boolean>();
    await mount({ host: fullscreenHost(() => answer.promise), userAgent: macUserAgent });
    pressKey({ code: "KeyB", metaKey: true, altKey: true });
    await settle();
    answer.resolve(true);
    await settle();
    await focusWindow();
    expect(bridge!.callsOf("hide_main_window")).toHaveLength(1);
    expect(presents()).toHaveLength(0);
  });

  it("on another host the hide shortcut does nothing and focus keeps presenting", async () => {
    await mount({ host: fullscreenHost(() => true, () => null) });
    pressKey({ code: "KeyB", metaKey: true, altKey: true });
    await focusWindow();
    expect(bridge!.callsOf("hide_main_window")).toHaveLength(0);
    expect(presents().map((call) => call.args)).toEqual([{}, {}]);
  });

  it.each([
    ["an ordinary launch", () => false],
    [
      "a failing question",
      () => {
        throw new Error("no state");
      },
    ],
  ])("%s never presents", async (_name, fullscreen) => {
    await mount({ host: fullscreenHost(fullscreen) });
    await focusWindow();
    expect(presents()).toHaveLength(0);
    expect(requestFullscreen).not.toHaveBeenCalled();
  });
});

describe("keyboard", () => {
  it("toggles panic on every Space key-down, repeats included", async () => {
    await mount();
    const seen: boolean[] = [];
    for (const repeat of [false, true, true, true]) {
      pressKey({ code: "Space", key: " ", repeat });
      seen.push(simulation().vantorell);
    }
    expect(seen).toEqual([true, false, true, false]);
  });

  it("never lets a text field receive a space; each press toggles panic", async () => {
    await mount();
    // Testing Library waits through jest's timer API when timers are faked.
    vi.stubGlobal("jest", { advanceTimersByTime: (ms: number) => vi.advanceTimersByTime(ms) });
    const user = userEvent.setup({ delay: null });
    const field = document.body.appendChild(document.createElement("input"));
    await user.type(field, "a b c");
    expect(field.value).toBe("abc");
    expect(simulation().vantorell).toBe(false);
    await user.type(field, " ");
    expect(simulation().vantorell).toBe(true);
    field.remove();
  });

  it("opens and closes the drawer with Control or Meta plus Comma; Meta+M is swallowed", async () => {
    await mount();
    expect(desktop().settingsOpen).toBe(false);
    pressKey({ code: "Comma", ctrlKey: true });
    expect(desktop().settingsOpen).toBe(true);
    pressKey({ code: "Comma", metaKey: true });
    expect(desktop().settingsOpen).toBe(false);
    pressKey({ code: "Comma", metaKey: true });
    act(() => desktop().onCloseSettings());
    expect(desktop().settingsOpen).toBe(false);

    const rendersBefore = track.desktop.length;
    const notCancelled = fireEvent.keyDown(window, { code: "KeyM", key: "m", metaKey: true });
    expect(notCancelled).toBe(false);
    expect(track.desktop.length).toBe(rendersBefore);
    expect(simulation().vantorell).toBe(false);
  });
});

describe("pointer", () => {
  it("hides after 3 s without input and comes back on input, outside the host too", async () => {
    await mount();
    expect(desktop().cursorHidden).toBe(false);
    act(() => vi.advanceTimersByTime(2_999));
    expect(desktop().cursorHidden).toBe(false);
    act(() => vi.advanceTimersByTime(1));
    expect(desktop().cursorHidden).toBe(true);
    act(() => {
      fireEvent.mouseMove(window);
    });
    expect(desktop().cursorHidden).toBe(false);
    act(() => vi.advanceTimersByTime(3_000));
    expect(desktop().cursorHidden).toBe(true);
    pressKey({ code: "KeyA" });
    expect(desktop().cursorHidden).toBe(false);
  });
});
