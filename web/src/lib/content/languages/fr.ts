import type { GenericTerminalSet, LanguageContent } from "../types";

// Typographic apostrophes (’) and a space before "?" and ":" are intended.
const chatMessages = [
  "Peux-tu vérifier la dernière version du texte UI ?",
  "Le build est propre de mon côté.",
  "J’ai poussé un petit correctif de style.",
  "La documentation est à jour.",
  "Ça semble prêt pour review.",
  "Les tests unitaires passent en local.",
  "J’ai ajouté des notes à la tâche.",
];

export const french: LanguageContent = {
  slackMessages: chatMessages,
  teamsMessages: chatMessages,
  panicMessages: [
    "la prod est en panne",
    "rollback lancé",
    "une nouvelle alerte vient de tomber",
    "impact client confirmé",
    "pont d’incident en direct",
    "qui gère le warmup du cache ?",
    "le taux d’erreur a encore doublé",
  ],
  panicWarnings: [
    "critique : la prod est indisponible",
    "critique : rollback lancé",
    "critique : incident commander connecté",
    "critique : saturation base de données proche de la limite",
    "critique : le basculement régional reste instable",
  ],
  criticalTerminalWarnings: [
    "critique : saturation checkout au-dessus du seuil d’auto-scale",
    "critique : impact client confirmé sur la région principale",
    "critique : rollback toujours en échec sur les checks",
    "critique : escalade on-call transférée sur le bridge sev-1",
  ],
  browserContent: {
    jira: [
      ["APP-118", "Ajuster l’espacement du panneau de réglages", "En cours"],
      ["APP-122", "Mettre à jour l’état vide du dashboard", "Relecture"],
      ["QA-109", "Ajouter des tests pour le sélecteur de profil", "Prêt"],
      ["DOC-873", "Rafraîchir les notes de setup local", "Relecture"],
    ],
    github: [
      ["#1842", "Affiner la mise en page des réglages", "Vérifications en attente"],
      ["#1841", "Mettre à jour les libellés du dashboard", "2 commentaires"],
      ["#1838", "Ajouter les tests du sélecteur de profil", "Approuvé"],
      ["#1833", "Améliorer les logs de dev local", "Fusionné il y a 12 min"],
    ],
    ci: [
      "démarrage du workflow build-local",
      "restauration du cache des dépendances",
      "exécution de la suite de tests unitaires",
      "vérification des types TypeScript",
      "construction du bundle client",
      "upload de l’artefact de preview",
      "finalisation du résumé du build",
    ],
  },
  dashboardLabels: {
    "Build Health": "Santé du build",
    "Local Server": "Serveur local",
    "Test Coverage": "Couverture tests",
    "Bundle Size": "Taille du bundle",
    "Memory Usage": "Utilisation mémoire",
    "Last Build": "Dernier build",
  },
};

// Replaces every stack's own terminal lines and warnings in this language.
export const frenchTerminalSet: GenericTerminalSet = {
  lines: [
    "démarrage du serveur local pour {service}",
    "compilation des modules pour {service}",
    "exécution des tests unitaires pour {service}",
    "tests validés pour {service}",
    "surveillance des fichiers pour {service}",
    "rebuild du bundle client pour {service}",
    "vérification des types terminée pour {service}",
  ],
  warnings: [
    "avertissement : option de configuration obsolète détectée",
    "avertissement : relance du file watcher local",
    "avertissement : génération de source maps plus lente que prévu",
    "avertissement : dépendance optionnelle manquante",
  ],
};
