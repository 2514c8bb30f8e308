import type { GenericTerminalSet, LanguageContent } from "../types";
import { english } from "./en";

// Chat, panic and browser texts stay English; only the dashboard labels are translated.
export const german: LanguageContent = {
  slackMessages: english.slackMessages,
  teamsMessages: english.teamsMessages,
  panicMessages: english.panicMessages,
  panicWarnings: english.panicWarnings,
  criticalTerminalWarnings: english.criticalTerminalWarnings,
  browserContent: english.browserContent,
  dashboardLabels: {
    "Build Health": "Build-Zustand",
    "Local Server": "Lokaler Server",
    "Test Coverage": "Testabdeckung",
    "Bundle Size": "Bundle-Größe",
    "Memory Usage": "Speichernutzung",
    "Last Build": "Letzter Build",
  },
};

// Replaces every stack's own terminal lines and warnings in this language.
export const germanTerminalSet: GenericTerminalSet = {
  lines: [
    "lokaler Server wird für {service} gestartet",
    "Module werden für {service} kompiliert",
    "Unit-Tests werden für {service} ausgeführt",
    "Tests für {service} erfolgreich",
    "Dateiüberwachung aktiv für {service}",
    "Client-Bundle wird für {service} neu gebaut",
    "Typprüfung für {service} abgeschlossen",
  ],
  warnings: [
    "warnung: veraltete Konfigurationsoption erkannt",
    "warnung: lokaler Dateiwächter wird erneut gestartet",
    "warnung: Source-Map-Erzeugung dauerte länger als erwartet",
    "warnung: optionale Abhängigkeit fehlt",
  ],
};
