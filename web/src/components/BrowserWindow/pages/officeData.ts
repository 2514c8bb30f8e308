// The fixed content of the office fake pages; the same in every language.

/** [label, glyph, count] */
export const mailFolders: readonly (readonly [string, string, string?])[] = [
  ["Inbox", "mail", "12"],
  ["Starred", "star"],
  ["Snoozed", "clock"],
  ["Sent", "send"],
  ["Drafts", "file", "2"],
  ["Archive", "archive"],
];

/** [sender, subject, preview, time] */
export const mailMessages: readonly (readonly [string, string, string, string])[] = [
  ["Planning Team", "Planning review notes", "Shared notes for the next planning review are ready.", "10:24 AM"],
  ["Operations", "Vendor update", "The vendor summary has been added to the workspace.", "9:48 AM"],
  ["Docs Review", "Document feedback", "A few copy edits were added to the weekly overview.", "Yesterday"],
  ["Project Tracker", "Tracker reminder", "Please review tracker status before the afternoon check-in.", "Yesterday"],
  ["Finance", "Budget review notes", "The budget review worksheet is ready for a final pass.", "Apr 24"],
  ["Client Team", "Summary draft", "The client summary draft is available in the shared folder.", "Apr 23"],
];

export const drivePlaces: readonly string[] = ["My Drive", "Shared with me", "Recent", "Starred", "Archive"];

/** [name, count] */
export const driveFolders: readonly (readonly [string, string])[] = [
  ["Planning", "8 items"],
  ["Reports", "5 items"],
  ["Shared review", "12 items"],
];

/** [name, type, modified] */
export const driveFiles: readonly (readonly [string, string, string])[] = [
  ["Weekly planning notes", "Document", "Updated 10:24 AM"],
  ["Monthly report tracker", "Spreadsheet", "Updated 9:48 AM"],
  ["Vendor update summary", "Document", "Updated yesterday"],
  ["Budget review notes", "Spreadsheet", "Updated Apr 24"],
  ["Client summary draft", "Document", "Updated Apr 23"],
];

export const docsTemplates: readonly string[] = ["Blank document", "Project notes", "Meeting notes", "Report outline"];

/** [name, owner, last opened] */
export const docsRecent: readonly (readonly [string, string, string])[] = [
  ["Weekly planning overview", "Team", "10:31 AM"],
  ["Vendor update summary", "Team", "Yesterday"],
  ["Client summary draft", "Team", "Apr 24"],
  ["Review packet outline", "Team", "Apr 23"],
  ["Follow-up checklist", "Team", "Apr 22"],
];
