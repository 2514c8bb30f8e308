import type { LanguageContent } from "../types";

const chatMessages = [
  "Can you check the latest UI copy?",
  "Build looks clean on my side.",
  "I pushed the small styling fix.",
  "Docs are updated.",
  "Looks good for review.",
  "Unit tests passed locally.",
  "I added notes to the task.",
];

export const english: LanguageContent = {
  slackMessages: chatMessages,
  teamsMessages: chatMessages,
  panicMessages: [
    "prod is down",
    "rollback initiated",
    "we just tripped another alert",
    "customer impact confirmed",
    "bridge call live now",
    "who owns the cache warmup?",
    "error rate doubled again",
  ],
  panicWarnings: [
    "critical: prod is down",
    "critical: rollback initiated",
    "critical: incident commander joined bridge",
    "critical: database saturation approaching hard limit",
    "critical: regional failover still unhealthy",
  ],
  criticalTerminalWarnings: [
    "critical: checkout saturation crossed auto-scale ceiling",
    "critical: customer impact confirmed on primary region",
    "critical: release rollback still failing health checks",
    "critical: on-call escalation policy moved to sev-1 bridge",
  ],
  browserContent: {
    jira: [
      ["APP-118", "Polish settings panel spacing", "In Progress"],
      ["APP-122", "Update dashboard empty state", "Review"],
      ["QA-109", "Add unit tests for profile selector", "Ready"],
      ["DOC-873", "Refresh local setup notes", "Review"],
    ],
    github: [
      ["#1842", "Refine settings layout", "Awaiting checks"],
      ["#1841", "Update dashboard labels", "2 comments"],
      ["#1838", "Add profile selector tests", "Approved"],
      ["#1833", "Improve local dev logging", "Merged 12m ago"],
    ],
    ci: [
      "booting local-build workflow",
      "restoring dependency cache",
      "running unit test suite",
      "checking TypeScript types",
      "building client bundle",
      "uploading preview artifact",
      "finalizing build summary",
    ],
  },
  dashboardLabels: {
    "Build Health": "Build Health",
    "Local Server": "Local Server",
    "Test Coverage": "Test Coverage",
    "Bundle Size": "Bundle Size",
    "Memory Usage": "Memory Usage",
    "Last Build": "Last Build",
  },
};
