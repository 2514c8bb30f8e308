import type { GenericTerminalSet, LanguageContent } from "../types";
import { english } from "./en";

// Chat, panic and browser texts stay English; only the dashboard labels are translated.
export const spanish: LanguageContent = {
  slackMessages: english.slackMessages,
  teamsMessages: english.teamsMessages,
  panicMessages: english.panicMessages,
  panicWarnings: english.panicWarnings,
  criticalTerminalWarnings: english.criticalTerminalWarnings,
  browserContent: english.browserContent,
  dashboardLabels: {
    "Build Health": "Salud del build",
    "Local Server": "Servidor local",
    "Test Coverage": "Cobertura de tests",
    "Bundle Size": "Tamaño del bundle",
    "Memory Usage": "Uso de memoria",
    "Last Build": "Último build",
  },
};

// Replaces every stack's own terminal lines and warnings in this language.
export const spanishTerminalSet: GenericTerminalSet = {
  lines: [
    "iniciando servidor local para {service}",
    "compilando módulos para {service}",
    "ejecutando tests unitarios para {service}",
    "tests superados para {service}",
    "observando archivos para cambios en {service}",
    "reconstruyendo bundle cliente para {service}",
    "verificación de tipos completada para {service}",
  ],
  warnings: [
    "advertencia: opción de configuración obsoleta detectada",
    "advertencia: reintentando el observador de archivos local",
    "advertencia: la generación de source maps tardó más de lo esperado",
    "advertencia: falta una dependencia opcional",
  ],
};
