// The workspace configuration: the one record of user choices, its defaults,
// the normaliser for stored data and its persistence in local storage.

export type Profile = "developer" | "office";
export type Stack = "typescript" | "python" | "java";
export type MessagingClient = "slack" | "teams";
export type OperatingSystem = "macos" | "windows";
export type ColorMode = "dark" | "light";
export type Language = "en" | "fr" | "es" | "de";

export interface WorkspaceConfig {
  readonly profile: Profile;
  /** Stored and carried along; nothing reads it. */
  readonly background: unknown;
  /** An image data URL, or null for the look's default wallpaper. */
  readonly backgroundImage: string | null;
  readonly stack: Stack;
  /** "slack" gives the Slack look; every other value behaves as Teams. */
  readonly messagingClient: string;
  readonly operatingSystem: OperatingSystem;
  readonly colorMode: ColorMode;
  readonly slackChannelName: string;
  readonly language: Language;
}

export interface ConfigOption<T extends string> {
  readonly id: T;
  readonly label: string;
}

export const configStorageKey = "mirefold-config";

export const maxWallpaperDataUrlLength = 1_800_000;

export const defaultChannelName = "workspace-updates";

export const defaultConfig: WorkspaceConfig = Object.freeze({
  profile: "office",
  background: "graphite",
  backgroundImage: null,
  stack: "typescript",
  messagingClient: "slack",
  operatingSystem: "macos",
  colorMode: "dark",
  slackChannelName: defaultChannelName,
  language: "en",
});

// The stored key order; carried-over keys follow these.
const configKeys = Object.keys(defaultConfig) as (keyof WorkspaceConfig)[];

function options<T extends string>(entries: [T, string][]): readonly ConfigOption<T>[] {
  return Object.freeze(entries.map(([id, label]) => Object.freeze({ id, label })));
}

export const stackOptions = options<Stack>([
  ["typescript", "TypeScript"],
  ["python", "Python"],
  ["java", "Java"],
]);

export const profileOptions = options<Profile>([
  ["developer", "Developer"],
  ["office", "Office"],
]);

export const messagingClientOptions = options<MessagingClient>([
  ["slack", "Slack"],
  ["teams", "Teams"],
]);

export const operatingSystemOptions = options<OperatingSystem>([
  ["macos", "macOS"],
  ["windows", "Windows"],
]);

export const colorModeOptions = options<ColorMode>([
  ["dark", "Dark"],
  ["light", "Light"],
]);

export const languageOptions = options<Language>([
  ["en", "English"],
  ["fr", "Français"],
  ["es", "Español"],
  ["de", "Deutsch"],
]);

export function defaultWallpaperPath(operatingSystem: unknown): string {
  return operatingSystem === "macos"
    ? "/backgrounds/macos-background.jpg"
    : "/backgrounds/windows-background.jpg";
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function oneOf<T extends string>(value: unknown, allowed: readonly ConfigOption<T>[]): value is T {
  return allowed.some((option) => option.id === value);
}

function normalizeChannelName(value: unknown): string {
  if (typeof value !== "string") return defaultChannelName;
  let name = value.trim();
  if (name.startsWith("#")) name = name.slice(1);
  if (name === "" || name === "incident-bridge") return defaultChannelName;
  return name;
}

/**
 * What the settings drawer's channel field stores for its text: one leading "#"
 * dropped, the default name when nothing is left; no trimming.
 */
export function channelNameFromInput(text: string): string {
  const name = text.startsWith("#") ? text.slice(1) : text;
  return name === "" ? defaultChannelName : name;
}

function isUsableWallpaper(value: unknown): value is string {
  return (
    typeof value === "string" &&
    value.startsWith("data:image/") &&
    value.length <= maxWallpaperDataUrlLength
  );
}

/** Turns whatever JSON parsing produced into a valid record. */
export function normalizeConfig(stored: unknown): WorkspaceConfig {
  const source = isRecord(stored) ? stored : {};
  const has = (key: string) => Object.hasOwn(source, key);
  // Spread (not assignment) keeps a stored "__proto__" key an ordinary own key.
  const merged: Record<string, unknown> = { ...defaultConfig, ...source };

  // The content look-ups have no fallback and the chrome components disagree on
  // unknown looks, so these two fall back to their defaults instead.
  if (!oneOf(merged.stack, stackOptions)) merged.stack = defaultConfig.stack;
  if (!oneOf(merged.operatingSystem, operatingSystemOptions)) {
    merged.operatingSystem = defaultConfig.operatingSystem;
  }
  // Anything but "slack" means Teams; keep that meaning with a text value.
  if (typeof merged.messagingClient !== "string") merged.messagingClient = "teams";

  merged.profile =
    has("profile") && oneOf(source.profile, profileOptions) ? source.profile : "office";
  merged.backgroundImage =
    has("backgroundImage") && isUsableWallpaper(source.backgroundImage)
      ? source.backgroundImage
      : null;
  merged.slackChannelName = normalizeChannelName(
    has("slackChannelName") ? source.slackChannelName : undefined,
  );
  merged.colorMode =
    has("colorMode") && oneOf(source.colorMode, colorModeOptions) ? source.colorMode : "dark";
  merged.language =
    has("language") && oneOf(source.language, languageOptions) ? source.language : "en";

  return merged as unknown as WorkspaceConfig;
}

function getStorage(): Storage {
  return window.localStorage;
}

/**
 * The order in which a loaded record's keys were stored. An object lists integer-like
 * keys ("2024") first whatever their place in the text, so the record carries the order
 * along; a symbol key, so copies made by spreading keep it and JSON leaves it out.
 */
const storedKeyOrder = Symbol("storedKeyOrder");

type OrderedRecord = Record<string, unknown> & { [storedKeyOrder]?: readonly string[] };

/** The member names of the object that a valid JSON text holds, in written order, each once. */
function topLevelKeys(text: string): string[] {
  const keys = new Set<string>();
  let depth = 0;
  for (let index = 0; index < text.length; index += 1) {
    const char = text[index];
    if (char === "{" || char === "[") depth += 1;
    else if (char === "}" || char === "]") depth -= 1;
    else if (char === '"') {
      let end = index + 1;
      while (text[end] !== '"') end += text[end] === "\\" ? 2 : 1;
      let next = end + 1;
      while (" \t\n\r".includes(text[next])) next += 1;
      if (depth === 1 && text[next] === ":") keys.add(JSON.parse(text.slice(index, end + 1)) as string);
      index = end;
    }
  }
  return [...keys];
}

export function loadWorkspaceConfig(): WorkspaceConfig {
  try {
    const text = getStorage().getItem(configStorageKey);
    if (text === null || text === "") return defaultConfig;
    const stored: unknown = JSON.parse(text);
    const config = normalizeConfig(stored) as unknown as OrderedRecord;
    if (isRecord(stored)) {
      const carried = topLevelKeys(text).filter((key) => !configKeys.includes(key as keyof WorkspaceConfig));
      if (carried.length > 0) config[storedKeyOrder] = carried;
    }
    return config as unknown as WorkspaceConfig;
  } catch {
    return defaultConfig;
  }
}

/**
 * Compact JSON with the record's keys first, in their fixed order, then the carried-over
 * keys in the order they were stored. Written member by member, since an object would
 * put integer-like keys first.
 */
function serializeConfig(config: WorkspaceConfig): string {
  const source = config as unknown as OrderedRecord;
  const keys: string[] = [...configKeys];
  for (const key of source[storedKeyOrder] ?? []) if (Object.hasOwn(source, key) && !keys.includes(key)) keys.push(key);
  for (const key of Object.keys(source)) if (!keys.includes(key)) keys.push(key);
  const members: string[] = [];
  for (const key of keys) {
    const value = JSON.stringify(source[key]);
    // Like JSON.stringify of an object: members without a JSON value are left out.
    if (value !== undefined) members.push(`${JSON.stringify(key)}:${value}`);
  }
  return `{${members.join(",")}}`;
}

function tryWrite(config: WorkspaceConfig): boolean {
  try {
    getStorage().setItem(configStorageKey, serializeConfig(config));
    return true;
  } catch {
    return false;
  }
}

/**
 * Stores the record; a failed write is retried once, without the wallpaper when
 * that is oversized. A second failure leaves the record in effect unstored;
 * the page goes on.
 */
export function saveWorkspaceConfig(config: WorkspaceConfig): void {
  if (tryWrite(config)) return;
  const retry =
    typeof config.backgroundImage === "string" &&
    config.backgroundImage.length > maxWallpaperDataUrlLength
      ? { ...config, backgroundImage: null }
      : config;
  tryWrite(retry);
}
