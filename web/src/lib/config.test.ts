import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  configStorageKey,
  defaultConfig,
  defaultWallpaperPath,
  loadWorkspaceConfig,
  maxWallpaperDataUrlLength,
  normalizeConfig,
  saveWorkspaceConfig,
  type WorkspaceConfig,
} from "./config";

const tableOrder = [
  "profile",
  "background",
  "backgroundImage",
  "stack",
  "messagingClient",
  "operatingSystem",
  "colorMode",
  "slackChannelName",
  "language",
];

function store(value: unknown) {
  localStorage.setItem(configStorageKey, JSON.stringify(value));
}

function dataUrl(length: number) {
  const head = "data:image/jpeg;base64,";
  return head + "A".repeat(length - head.length);
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("normalizeConfig", () => {
  it("gives the defaults for anything that is not a stored record", () => {
    for (const stored of [null, undefined, 42, "text", true, [], ["developer"]]) {
      expect(normalizeConfig(stored)).toEqual(defaultConfig);
    }
    expect(defaultConfig).toEqual({
      profile: "office",
      background: "graphite",
      backgroundImage: null,
      stack: "typescript",
      messagingClient: "slack",
      operatingSystem: "macos",
      colorMode: "dark",
      slackChannelName: "workspace-updates",
      language: "en",
    });
  });

  it("keeps valid values and replaces invalid profile, colour mode and language", () => {
    expect(normalizeConfig({ profile: "developer", language: "xx" })).toEqual({
      ...defaultConfig,
      profile: "developer",
    });
    expect(normalizeConfig({ profile: "admin", colorMode: "sepia", language: "FR" })).toEqual(
      defaultConfig,
    );
    const valid = {
      profile: "developer",
      background: "aurora",
      stack: "java",
      messagingClient: "teams",
      operatingSystem: "windows",
      colorMode: "light",
      slackChannelName: "design",
      language: "de",
    };
    expect(normalizeConfig(valid)).toEqual({ ...defaultConfig, ...valid });
  });

  it.each([
    ["  #frontend  ", "frontend"],
    ["##ops", "#ops"],
    ["incident-bridge", "workspace-updates"],
    ["#incident-bridge", "workspace-updates"],
    [" #incident-bridge ", "workspace-updates"],
    ["   ", "workspace-updates"],
    ["#", "workspace-updates"],
    ["", "workspace-updates"],
    [17, "workspace-updates"],
    [null, "workspace-updates"],
    ["# general", " general"],
  ])("channel name %j becomes %j", (stored, expected) => {
    expect(normalizeConfig({ slackChannelName: stored }).slackChannelName).toBe(expected);
  });

  it.each([
    ["a web address", "https://example.test/wall.jpg", null],
    ["a non-image data URL", "data:text/plain;base64,AAAA", null],
    ["not text", 12, null],
    ["one character over the limit", dataUrl(maxWallpaperDataUrlLength + 1), null],
    ["exactly at the limit", dataUrl(maxWallpaperDataUrlLength), "same"],
  ])("wallpaper that is %s", (_name, stored, expected) => {
    const result = normalizeConfig({ backgroundImage: stored }).backgroundImage;
    expect(result).toBe(expected === "same" ? stored : expected);
  });

  it("takes background and messaging client as stored, Teams for non-text clients", () => {
    const result = normalizeConfig({ background: 7, messagingClient: "discord" });
    expect(result.background).toBe(7);
    expect(result.messagingClient).toBe("discord");
    expect(normalizeConfig({ messagingClient: null }).messagingClient).toBe("teams");
  });

  it("falls back to the defaults for a stack or look outside its set", () => {
    const result = normalizeConfig({ stack: "rust", operatingSystem: "linux" });
    expect(result.stack).toBe("typescript");
    expect(result.operatingSystem).toBe("macos");
    expect(normalizeConfig({ stack: "python" }).stack).toBe("python");
  });

  it("carries unknown keys after the known ones, in stored order", () => {
    const result = normalizeConfig({ zeta: 1, language: "fr", alpha: { x: 2 } });
    expect(Object.keys(result)).toEqual([...tableOrder, "zeta", "alpha"]);
    expect(result).toMatchObject({ zeta: 1, alpha: { x: 2 }, language: "fr" });
  });

  it("keeps a stored __proto__ key as data without touching the prototype", () => {
    const result = normalizeConfig(JSON.parse('{"__proto__": {"profile": "developer"}}'));
    expect(Object.getPrototypeOf(result)).toBe(Object.prototype);
    expect(result.profile).toBe("office");
    expect(Object.prototype.hasOwnProperty.call(result, "__proto__")).toBe(true);
  });
});

describe("loading and saving", () => {
  it("starts from the defaults when nothing usable is stored", () => {
    expect(loadWorkspaceConfig()).toEqual(defaultConfig);
    localStorage.setItem(configStorageKey, "");
    expect(loadWorkspaceConfig()).toEqual(defaultConfig);
    localStorage.setItem(configStorageKey, "{not json");
    expect(loadWorkspaceConfig()).toEqual(defaultConfig);
    localStorage.setItem(configStorageKey, "null");
    expect(loadWorkspaceConfig()).toEqual(defaultConfig);
  });

  it("gives the defaults when local storage cannot be reached", () => {
    vi.spyOn(window, "localStorage", "get").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect(loadWorkspaceConfig()).toEqual(defaultConfig);
    expect(() => saveWorkspaceConfig(defaultConfig)).not.toThrow();
  });

  it("stores the defaults as compact JSON in the fixed key order", () => {
    saveWorkspaceConfig(loadWorkspaceConfig());
    expect(localStorage.getItem(configStorageKey)).toBe(
      '{"profile":"office","background":"graphite","backgroundImage":null,"stack":"typescript",' +
        '"messagingClient":"slack","operatingSystem":"macos","colorMode":"dark",' +
        '"slackChannelName":"workspace-updates","language":"en"}',
    );
  });

  it("writes the normalised record back, unknown keys included", () => {
    store({ extra: "kept", slackChannelName: "#incident-bridge", profile: "developer", later: 2 });
    const loaded = loadWorkspaceConfig();
    saveWorkspaceConfig(loaded);
    const text = localStorage.getItem(configStorageKey)!;
    expect(Object.keys(JSON.parse(text))).toEqual([...tableOrder, "extra", "later"]);
    expect(JSON.parse(text)).toMatchObject({
      slackChannelName: "workspace-updates",
      profile: "developer",
      extra: "kept",
    });
    // A later change made by copying the record keeps the extra keys too.
    saveWorkspaceConfig({ ...loaded, colorMode: "light" });
    expect(JSON.parse(localStorage.getItem(configStorageKey)!)).toMatchObject({
      colorMode: "light",
      extra: "kept",
      later: 2,
    });
  });

  it("stores keys in the fixed order whatever order the record has", () => {
    const { language, profile, ...rest } = defaultConfig;
    const shuffled = { language, extra: 1, ...rest, profile } as WorkspaceConfig;
    saveWorkspaceConfig(shuffled);
    const keys = Object.keys(JSON.parse(localStorage.getItem(configStorageKey)!));
    expect(keys).toEqual([...tableOrder, "extra"]);
    // An integer-like carried-over key still follows the record's own keys.
    saveWorkspaceConfig(normalizeConfig({ zeta: true, 2024: "x", profile: "developer" }));
    const text = localStorage.getItem(configStorageKey)!;
    expect(text.startsWith('{"profile":"developer","background":"graphite",')).toBe(true);
    expect(text.endsWith(',"language":"en","2024":"x","zeta":true}')).toBe(true);
  });

  it("writes carried-over keys back in the order they were stored, integer-like ones included", () => {
    const cases: [string, string][] = [
      ['{"zeta":1,"2024":2}', '"zeta":1,"2024":2'],
      // Nested members, quotes, colons and braces inside strings are not keys of the record.
      ['{ "b\\"q:" : {"7":[1,"}"],"x":":"} ,\n"10":"a\\\\","language":"fr","0":null}', '"b\\"q:":{"7":[1,"}"],"x":":"},"10":"a\\\\","0":null'],
      // A repeated key keeps its first place and its last value, as parsing does.
      ['{"9":1,"m":2,"9":3}', '"9":3,"m":2'],
    ];
    for (const [stored, tail] of cases) {
      localStorage.setItem(configStorageKey, stored);
      const loaded = loadWorkspaceConfig();
      saveWorkspaceConfig(loaded);
      expect(localStorage.getItem(configStorageKey)!.endsWith(`"language":"${loaded.language}",${tail}}`), stored).toBe(true);
      // Copies made for a change keep the order too.
      saveWorkspaceConfig({ ...loaded, colorMode: "light" });
      expect(localStorage.getItem(configStorageKey)!.endsWith(`,${tail}}`), stored).toBe(true);
    }
  });

  it("retries a failed write once with the same record", () => {
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    setItem.mockImplementationOnce(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    const config = { ...defaultConfig, profile: "developer" as const };
    saveWorkspaceConfig(config);
    expect(setItem).toHaveBeenCalledTimes(2);
    expect(JSON.parse(localStorage.getItem(configStorageKey)!)).toEqual(config);
  });

  it("gives up quietly after the second failure, keeping what was stored", () => {
    store({ profile: "developer" });
    const before = localStorage.getItem(configStorageKey);
    const setItem = vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(() => saveWorkspaceConfig({ ...defaultConfig, language: "de" })).not.toThrow();
    expect(setItem).toHaveBeenCalledTimes(2);
    setItem.mockRestore();
    expect(localStorage.getItem(configStorageKey)).toBe(before);
  });

  it("drops an oversized wallpaper when the storage quota refuses the record", () => {
    // Larger than the storage quota, so the real storage refuses the first write.
    const huge = dataUrl(6_000_000);
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    saveWorkspaceConfig({ ...defaultConfig, backgroundImage: huge, language: "fr" });
    expect(setItem).toHaveBeenCalledTimes(2);
    expect(JSON.parse(localStorage.getItem(configStorageKey)!)).toEqual({
      ...defaultConfig,
      language: "fr",
    });
  });

  it("keeps a wallpaper within the limit on the retry", () => {
    const image = dataUrl(1000);
    vi.spyOn(Storage.prototype, "setItem").mockImplementationOnce(() => {
      throw new Error("transient");
    });
    saveWorkspaceConfig({ ...defaultConfig, backgroundImage: image });
    expect(JSON.parse(localStorage.getItem(configStorageKey)!).backgroundImage).toBe(image);
  });
});

describe("defaultWallpaperPath", () => {
  it.each([
    ["macos", "/backgrounds/macos-background.jpg"],
    ["windows", "/backgrounds/windows-background.jpg"],
    ["linux", "/backgrounds/windows-background.jpg"],
    ["MacOS", "/backgrounds/windows-background.jpg"],
    [undefined, "/backgrounds/windows-background.jpg"],
  ])("%j gives %s", (os, path) => {
    expect(defaultWallpaperPath(os)).toBe(path);
  });
});
