// The fixed decoration of the two chat looks. The icon font has no "apps" glyph;
// "extensions" (a grid of blocks) stands in for it.

export const appsGlyph = "extensions";

export interface SlackRailItem {
  readonly icon: string;
  readonly label: string;
  readonly badge?: number;
}

export const slackRailItems: readonly SlackRailItem[] = [
  { icon: "home", label: "Home" },
  { icon: "comment-discussion", label: "DMs", badge: 2 },
  { icon: "bell", label: "Activity", badge: 5 },
  { icon: "files", label: "Files" },
  { icon: "bookmark", label: "Later" },
];

/** The channel list: the shown channel first (selected), then the fixed ones. */
export function slackChannels(channel: string): readonly string[] {
  return [channel, "ui-review", "development", "qa-notes", "release-notes", "project-updates"];
}

export const slackDirectMessages: readonly string[] = ["Design Review", "Project Notes", "Backend Team", "QA Updates", "Docs Team"];

export interface TeamsRailItem {
  readonly icon: string;
  readonly label: string;
  readonly badge?: number;
  readonly active?: boolean;
}

export const teamsRailItems: readonly TeamsRailItem[] = [
  { icon: "bell", label: "Activity", badge: 1 },
  { icon: "comment-discussion", label: "Chat", badge: 2, active: true },
  { icon: "calendar", label: "Calendar" },
  { icon: "cloud", label: "OneDrive" },
  { icon: "call-incoming", label: "Calls" },
  { icon: "hubot", label: "Copilot" },
  { icon: appsGlyph, label: "Apps" },
];

export const teamsFavorites: readonly string[] = ["Planning Review", "Platform Engineering", "Release Notes", "Project Updates", "Design Review"];

export const teamsChats: readonly string[] = ["Backend Team", "Project Lead", "QA Triage", "Frontend Notes", "Design Review", "Docs Team"];
