import type { ChromeConfig } from "../components/MacChrome/macApps";

/** The chrome's view of a developer workspace (TypeScript, Slack, dark), with the given changes. */
export function chromeConfig(change: Partial<ChromeConfig> = {}): ChromeConfig {
  return { profile: "developer", stack: "typescript", messagingClient: "slack", colorMode: "dark", ...change };
}
