import * as core from "../shell/core";
import { deferred, installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import {
  hideMainWindow,
  invokeEnterCoverMode,
  invokeExitCoverMode,
  invokeHideMainWindow,
  invokeHost,
  invokeLoadLauncherCoverMonitor,
  invokeLoadLauncherLanguage,
  invokePresentMainWindow,
  invokeShouldLaunchWindowedFullscreen,
  isHostWebView,
  isMacHost,
  isWindowedFullscreenLaunch,
  pickWallpaperImage,
  presentMainWindow,
  requestPageFullscreen,
  setShellCoreLoader,
} from "./hostBridge";

let bridge: FakeBridge | undefined;
let loader: ReturnType<typeof vi.fn<() => Promise<typeof core>>>;

beforeEach(() => {
  loader = vi.fn(async () => core);
  setShellCoreLoader(loader);
});

afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
  setShellCoreLoader();
  vi.restoreAllMocks();
});

describe("in an ordinary browser", () => {
  it("is not the host, sends nothing and answers false without a call", async () => {
    expect(isHostWebView()).toBe(false);
    await presentMainWindow();
    await hideMainWindow();
    await expect(isWindowedFullscreenLaunch()).resolves.toBe(false);
    expect(loader).not.toHaveBeenCalled();
    await expect(invokeLoadLauncherLanguage()).rejects.toBeTruthy();
  });
});

describe("inside the host", () => {
  it("is the host once the bridge global is there", () => {
    bridge = installFakeBridge();
    expect(isHostWebView()).toBe(true);
  });

  it.each([
    ["should_launch_windowed_fullscreen", () => invokeShouldLaunchWindowedFullscreen(), {}, true],
    ["present_main_window", () => invokePresentMainWindow("0:0:1920:1080"), { targetMonitorId: "0:0:1920:1080" }, null],
    ["present_main_window", () => invokePresentMainWindow(null), {}, null],
    ["present_main_window", () => invokePresentMainWindow(), {}, null],
    ["hide_main_window", () => invokeHideMainWindow(), {}, null],
    ["enter_cover_mode", () => invokeEnterCoverMode(), {}, null],
    ["exit_cover_mode", () => invokeExitCoverMode(), {}, null],
    ["load_launcher_language", () => invokeLoadLauncherLanguage(), {}, "fr"],
    ["load_launcher_cover_monitor", () => invokeLoadLauncherCoverMonitor(), {}, "primary"],
    ["choose_wallpaper_image", () => pickWallpaperImage(), {}, "data:image/png;base64,AAAA"],
  ])("%s is sent with its arguments", async (cmd, call, args, value) => {
    bridge = installFakeBridge({ [cmd]: () => value });
    const result = await call();
    expect(bridge.calls).toEqual([{ cmd, args }]);
    if (value !== null) expect(result).toBe(value);
  });

  it("passes host failures to the caller unchanged", async () => {
    bridge = installFakeBridge({
      hide_main_window: () => {
        throw new Error("Main window not found.");
      },
    });
    await expect(invokeHideMainWindow()).rejects.toBe("Main window not found.");
    await expect(invokeHost("nobody_handles_this", { a: 1 })).rejects.toBe("Command nobody_handles_this not found");
  });

  it.each([
    ["a saved cover monitor", () => "index:1", { targetMonitorId: "index:1" }],
    ["no cover monitor saved", () => null, {}],
    [
      "a failing cover-monitor query",
      () => {
        throw new Error("broken settings");
      },
      {},
    ],
  ])("presentMainWindow with %s", async (_name, coverMonitor, presentArgs) => {
    bridge = installFakeBridge({ load_launcher_cover_monitor: coverMonitor, present_main_window: () => null });
    await presentMainWindow();
    expect(bridge.calls).toEqual([
      { cmd: "load_launcher_cover_monitor", args: {} },
      { cmd: "present_main_window", args: presentArgs },
    ]);
    expect(Object.keys(bridge.calls[1].args)).toEqual(Object.keys(presentArgs));
  });

  it("presentMainWindow waits for the cover monitor before presenting, and reads it afresh each time", async () => {
    const answers = [deferred<string | null>(), deferred<string | null>()];
    let asked = 0;
    bridge = installFakeBridge({
      load_launcher_cover_monitor: () => answers[asked++].promise,
      present_main_window: () => null,
    });
    const first = presentMainWindow();
    await vi.waitFor(() => expect(bridge!.commands()).toEqual(["load_launcher_cover_monitor"]));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(bridge.commands()).toEqual(["load_launcher_cover_monitor"]);
    answers[0].resolve("name:DP-1");
    await first;
    const second = presentMainWindow();
    await vi.waitFor(() => expect(asked).toBe(2));
    answers[1].resolve(null);
    await second;
    expect(bridge.calls.map((call) => [call.cmd, call.args])).toEqual([
      ["load_launcher_cover_monitor", {}],
      ["present_main_window", { targetMonitorId: "name:DP-1" }],
      ["load_launcher_cover_monitor", {}],
      ["present_main_window", {}],
    ]);
  });

  it("guarded operations swallow failures", async () => {
    const fail = () => {
      throw new Error("nope");
    };
    bridge = installFakeBridge({ present_main_window: fail, hide_main_window: fail, should_launch_windowed_fullscreen: fail });
    await expect(presentMainWindow()).resolves.toBeUndefined();
    await expect(hideMainWindow()).resolves.toBeUndefined();
    await expect(isWindowedFullscreenLaunch()).resolves.toBe(false);
    expect(bridge.commands()).toEqual([
      "load_launcher_cover_monitor",
      "present_main_window",
      "hide_main_window",
      "should_launch_windowed_fullscreen",
    ]);
  });

  it.each([
    [true, true],
    [false, false],
  ])("isWindowedFullscreenLaunch answers %s as %s", async (answer, expected) => {
    bridge = installFakeBridge({ should_launch_windowed_fullscreen: () => answer });
    await expect(isWindowedFullscreenLaunch()).resolves.toBe(expected);
  });

  it("loads the shell library once, on first use, and reuses it", async () => {
    bridge = installFakeBridge({ load_launcher_language: () => "de", hide_main_window: () => null });
    expect(loader).not.toHaveBeenCalled();
    await Promise.all([invokeLoadLauncherLanguage(), invokeHideMainWindow(), presentMainWindow()]);
    await invokeLoadLauncherLanguage();
    await hideMainWindow();
    expect(loader).toHaveBeenCalledTimes(1);
  });

  it("fails the call when the library cannot be loaded, and tries again next time", async () => {
    bridge = installFakeBridge({ load_launcher_language: () => "es" });
    loader.mockRejectedValueOnce(new Error("chunk missing"));
    await expect(invokeLoadLauncherLanguage()).rejects.toThrow("chunk missing");
    await expect(invokeLoadLauncherLanguage()).resolves.toBe("es");
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it("the real loader imports the shell library", async () => {
    setShellCoreLoader();
    bridge = installFakeBridge({ load_launcher_language: () => "en" });
    await expect(invokeLoadLauncherLanguage()).resolves.toBe("en");
  });
});

describe("isMacHost", () => {
  it.each([
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15", true],
    ["Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Edg/126.0", false],
    ["Mozilla/5.0 (X11; Linux x86_64) mac-like", false],
  ])("%s → %s", (userAgent, expected) => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(userAgent);
    expect(isMacHost()).toBe(expected);
  });
});

describe("requestPageFullscreen", () => {
  function stubFullscreen(current: Element | null, request: () => Promise<void>) {
    Object.defineProperty(document, "fullscreenElement", { configurable: true, get: () => current });
    const spy = vi.fn(request);
    Object.defineProperty(document.documentElement, "requestFullscreen", { configurable: true, value: spy });
    return spy;
  }

  afterEach(() => {
    delete (document.documentElement as Partial<HTMLElement>).requestFullscreen;
    Reflect.deleteProperty(document, "fullscreenElement");
  });

  it("asks for full screen on the root element", async () => {
    const request = stubFullscreen(null, async () => undefined);
    await requestPageFullscreen();
    expect(request).toHaveBeenCalledTimes(1);
    expect(request.mock.contexts[0]).toBe(document.documentElement);
  });

  it("makes no request while already in full screen", async () => {
    const request = stubFullscreen(document.body, async () => undefined);
    await requestPageFullscreen();
    expect(request).not.toHaveBeenCalled();
  });

  it("ignores a refusal", async () => {
    stubFullscreen(null, () => Promise.reject(new TypeError("Permissions check failed")));
    await expect(requestPageFullscreen()).resolves.toBeUndefined();
  });
});
