import { describe, expect, it } from "vitest";
import {
  fillService,
  getBrowserContent,
  getCriticalTerminalWarnings,
  getGenericTerminalSet,
  getIdeFiles,
  getLanguageContent,
  getPanicMessages,
  getPanicWarnings,
  getShellLabel,
  getSlackMessages,
  getStackContent,
  getTeamsMessages,
  getTerminalEntries,
  samplePeople,
  translateDashboardLabel,
  type StackId,
} from "./index";

const stacks: StackId[] = ["typescript", "python", "java"];
const languages = ["en", "fr", "es", "de"] as const;

describe("per-stack content", () => {
  it.each([
    ["typescript", 10, 10, "dev-shell / node"],
    ["python", 7, 9, "dev-shell / python"],
    ["java", 7, 9, "dev-shell / java"],
  ] as const)("%s has its tabled counts and shell label", (stack, lineCount, entryCount, label) => {
    const content = getStackContent(stack);
    expect(content.services).toHaveLength(6);
    expect(new Set(content.services).size).toBe(6);
    expect(content.terminalLines).toHaveLength(lineCount);
    expect(content.terminalWarnings).toHaveLength(4);
    expect(content.ideFiles).toHaveLength(4);
    expect(content.terminalEntries).toHaveLength(entryCount);
    expect(getTerminalEntries(stack)).toBe(content.terminalEntries);
    expect(getIdeFiles(stack)).toBe(content.ideFiles);
    expect(getShellLabel(stack)).toBe(label);
  });

  it("gives every line template a service slot and shares the first two warnings", () => {
    for (const stack of stacks) {
      const content = getStackContent(stack);
      for (const template of content.terminalLines) expect(template).toContain("{service}");
      expect(content.terminalWarnings.slice(0, 2)).toEqual([
        "warning: deprecated config option detected",
        "warning: retrying local file watcher",
      ]);
    }
  });

  it("keeps the service lists in their order", () => {
    expect(getStackContent("typescript").services).toEqual([
      "web-app", "dev-server", "test-runner", "local-api", "storybook", "typechecker",
    ]);
    expect(getStackContent("python").services).toEqual([
      "api-server", "task-runner", "test-suite", "notebook", "local-worker", "formatter",
    ]);
    expect(getStackContent("java").services).toEqual([
      "spring-app", "local-api", "gradle", "unit-tests", "devtools", "formatter",
    ]);
  });

  it("has no fallback for an unknown stack", () => {
    expect(() => getStackContent("rust" as StackId)).toThrow(RangeError);
    expect(() => getIdeFiles("constructor" as StackId)).toThrow(RangeError);
  });
});

describe("sample files", () => {
  it.each([
    ["typescript", "tsconfig", "tsconfig.json", "tsconfig.json", "json", 21],
    ["typescript", "app", "App.tsx", "src/App.tsx", "tsx", 15],
    ["typescript", "fake-desktop", "FakeDesktop.tsx", "src/components/FakeDesktop.tsx", "tsx", 16],
    ["typescript", "host-conf", "host.conf.json", "src-host/host.conf.json", "json", 11],
    ["python", "pyproject", "pyproject.toml", "pyproject.toml", "json", 15],
    ["python", "main-py", "main.py", "app/main.py", "py", 10],
    ["python", "worker-py", "worker.py", "app/tasks/worker.py", "py", 9],
    ["python", "docker-py", "docker-compose.yml", "docker-compose.yml", "json", 9],
    ["java", "pom", "pom.xml", "pom.xml", "xml", 10],
    ["java", "application-java", "VantorellApplication.java", "src/main/java/app/vantorell/VantorellApplication.java", "java", 11],
    ["java", "service-java", "DashboardService.java", "src/main/java/app/vantorell/dashboard/DashboardService.java", "java", 8],
    ["java", "application-yml", "application.yml", "src/main/resources/application.yml", "json", 10],
  ] as const)("%s/%s is %s at %s (%s, %d lines)", (stack, id, name, path, language, lineCount) => {
    const file = getIdeFiles(stack).find((candidate) => candidate.id === id);
    expect(file).toMatchObject({ name, path, language });
    expect(file?.lines).toHaveLength(lineCount);
  });

  it("keeps the files in order, the first one being the editor's initial file", () => {
    expect(stacks.map((stack) => getIdeFiles(stack).map((file) => file.id))).toEqual([
      ["tsconfig", "app", "fake-desktop", "host-conf"],
      ["pyproject", "main-py", "worker-py", "docker-py"],
      ["pom", "application-java", "service-java", "application-yml"],
    ]);
  });

  it("holds single lines: no line breaks, tabs or trailing blanks inside an element", () => {
    for (const stack of stacks) {
      for (const file of getIdeFiles(stack)) {
        for (const line of file.lines) {
          expect(line).not.toMatch(/[\n\r\t]|\s$/);
        }
      }
    }
  });

  // 1-based line numbers, as the editor shows them.
  it.each([
    ["tsconfig", 1, "{"],
    ["tsconfig", 3, '    "target": "ES2020",'],
    ["tsconfig", 4, '    "lib": ["ES2020", "DOM", "DOM.Iterable"],'],
    ["tsconfig", 5, '    "useDefineForClassFields": true,'],
    ["tsconfig", 6, '    "allowJs": false,'],
    ["tsconfig", 10, '    "strict": true,'],
    ["tsconfig", 12, '    "module": "ESNext",'],
    ["tsconfig", 13, '    "moduleResolution": "Node",'],
    ["tsconfig", 17, '    "jsx": "react-jsx"'],
    ["tsconfig", 19, '  "include": ["src"],'],
    ["tsconfig", 20, '  "references": [{ "path": "./tsconfig.node.json" }]'],
    ["tsconfig", 21, "}"],
    ["app", 1, 'import { useEffect, useRef, useState } from "react";'],
    ["app", 2, 'import { FakeDesktop } from "./components/FakeDesktop";'],
    ["app", 7, "  const [cursorHidden] = useState(false);"],
    ["app", 8, "  const engineRef = useRef<MirefoldEngine | null>(null);"],
    ["app", 10, "    engineRef.current = new MirefoldEngine(createInitialSimulationState(), setSimulation);"],
    ["app", 11, "    engineRef.current.start();"],
    ["app", 14, "  return <FakeDesktop simulation={simulation} cursorHidden={cursorHidden} />;"],
    ["fake-desktop", 5, "export function FakeDesktop({ simulation, cursorHidden }: FakeDesktopProps) {"],
    ["fake-desktop", 6, "  const [layouts, setLayouts] = useState(createInitialLayouts);"],
    ["fake-desktop", 7, '  const [zOrder, setZOrder] = useState<WindowId[]>(["terminal", "ide", "browser", "dashboard", "chat"]);'],
    ["fake-desktop", 11, "  const toggleMaximize = (id: WindowId) => {"],
    ["fake-desktop", 12, "    bringToFront(id);"],
    ["fake-desktop", 13, "    updateLayout(id, (layout) => ({ isMaximized: !layout.isMaximized }));"],
    ["host-conf", 2, '  "$schema": "./schemas/host-config.schema.json",'],
    ["host-conf", 3, '  "productName": "Vantorell",'],
    ["host-conf", 4, '  "version": "0.1.0",'],
    ["host-conf", 5, '  "identifier": "app.vantorell.desktop",'],
    ["host-conf", 6, '  "build": {'],
    ["host-conf", 7, '    "beforeDevCommand": "npm run dev",'],
    ["host-conf", 8, '    "beforeBuildCommand": "npm run build",'],
    ["host-conf", 9, '    "devUrl": "http://localhost:5173/"'],
  ] as const)("typescript %s line %d", (id, lineNumber, text) => {
    const file = getIdeFiles("typescript").find((candidate) => candidate.id === id);
    expect(file?.lines[lineNumber - 1]).toBe(text);
  });

  it.each([
    ["pyproject", 2, 'name = "vantorell"'],
    ["pyproject", 3, 'version = "0.1.0"'],
    ["pyproject", 4, 'description = "Local development workspace"'],
    ["pyproject", 7, 'python = "^3.12"'],
    ["pyproject", 8, 'fastapi = "^0.115.0"'],
    ["pyproject", 9, 'uvicorn = "^0.31.0"'],
    ["pyproject", 10, 'celery = "^5.4.0"'],
    ["pyproject", 11, 'redis = "^5.1.1"'],
    ["pyproject", 12, 'pydantic = "^2.9.2"'],
    ["pyproject", 15, 'testpaths = ["tests"]'],
    ["main-py", 5, 'app = FastAPI(title="vantorell")'],
    ["main-py", 6, 'app.include_router(health.router, prefix="/health")'],
    ["main-py", 8, '@app.get("/health")'],
    ["main-py", 10, '    return {"status": "ok"}'],
    ["worker-py", 5, "# Local tasks run with a small retry buffer"],
    ["worker-py", 7, "def replay_failed_jobs(shard_id: str) -> None:"],
    ["worker-py", 8, '    emit_signal("replay-started", shard_id=shard_id)'],
    ["docker-py", 2, "  redis:"],
    ["docker-py", 3, "    image: redis:7"],
    ["docker-py", 4, "  api:"],
    ["docker-py", 6, "    command: uvicorn app.main:app --reload --host 0.0.0.0 --port 8000"],
    ["docker-py", 7, "  worker:"],
    ["docker-py", 9, "    command: celery -A app.tasks.worker worker --loglevel=info"],
  ] as const)("python %s line %d", (id, lineNumber, text) => {
    const file = getIdeFiles("python").find((candidate) => candidate.id === id);
    expect(file?.lines[lineNumber - 1]).toBe(text);
  });

  it.each([
    ["pom", 2, "  <modelVersion>4.0.0</modelVersion>"],
    ["pom", 3, "  <groupId>app.vantorell</groupId>"],
    ["pom", 4, "  <artifactId>ops-console</artifactId>"],
    ["pom", 5, "  <version>0.1.0</version>"],
    ["pom", 7, "    <java.version>21</java.version>"],
    ["pom", 8, "    <spring-boot.version>3.3.4</spring-boot.version>"],
    ["application-java", 1, "package app.vantorell;"],
    ["application-java", 6, "@SpringBootApplication"],
    ["application-java", 7, "public class VantorellApplication {"],
    ["application-java", 9, "        SpringApplication.run(VantorellApplication.class, args);"],
    ["service-java", 1, "package app.vantorell.dashboard;"],
    ["service-java", 3, "public class DashboardService {"],
    ["service-java", 5, "    public void logBuildStatus(String serviceName) {"],
    ["service-java", 6, '        System.out.println("build ready for " + serviceName);'],
    ["application-yml", 2, "  port: 8080"],
    ["application-yml", 5, "    name: vantorell"],
    ["application-yml", 10, "        include: health,info,metrics"],
  ] as const)("java %s line %d", (id, lineNumber, text) => {
    const file = getIdeFiles("java").find((candidate) => candidate.id === id);
    expect(file?.lines[lineNumber - 1]).toBe(text);
  });

  it("writes JSON samples that parse", () => {
    for (const id of ["tsconfig", "host-conf"]) {
      const file = getIdeFiles("typescript").find((candidate) => candidate.id === id);
      expect(() => JSON.parse(file?.lines.join("\n") ?? "")).not.toThrow();
    }
  });
});

describe("bottom-panel lines", () => {
  it("colours the lines in the tabled order", () => {
    expect(stacks.map((stack) => getTerminalEntries(stack).map((entry) => entry.tone))).toEqual([
      ["success", "muted", "accent", "info", "muted", "accent", "info", "muted", "success", "accent"],
      ["success", "muted", "accent", "info", "accent", "muted", "success", "info", "accent"],
      ["success", "muted", "accent", "info", "muted", "success", "accent", "info", "accent"],
    ]);
  });

  it("quotes the fixed lines word for word", () => {
    const texts = (stack: StackId) => getTerminalEntries(stack).map((entry) => entry.text);
    const ts = texts("typescript");
    expect(ts[0]).toMatch(/^➜ {2}Local: {3}http:\/\/localhost:\d+\/?$/);
    expect(ts[1]).toBe("➜  Network: use --host to expose");
    expect(ts[2]).toMatch(/^Running DevCommand \(`[^`]+`\)$/);
    expect(ts[3]).toBe("Info Watching /Users/ormand/Desktop/Vantorell/src-host for changes...");
    expect(ts[4]).toContain("0.54s");
    expect(ts[5]).toContain("vantorell");
    expect(ts[6]).toBe("[vite] hmr update /src/App.tsx, /src/index.css");
    expect(ts[8]).toContain("vantorell v0.1.0");
    expect(ts[8]).toContain("/Users/ormand/Desktop/Vantorell/src-host");
    expect(ts[9]).toBe(ts[5]);

    const py = texts("python");
    expect(py[0]).toMatch(/^➜ {2}API: {5}http:\/\/(localhost|127\.0\.0\.1):8000\/?$/);
    expect(py[1]).toMatch(/^➜ {2}Broker: {2}redis:\/\/(localhost|127\.0\.0\.1):6379\/0$/);
    expect(py.slice(2)).toEqual([
      "Starting DevCommand (`uv run uvicorn app.main:app --reload`)",
      "Info Watching /Users/ormand/Desktop/Vantorell/app for changes...",
      expect.stringMatching(/^\[celery\] worker online: \S*task-runner\S*$/),
      "Reloading due to changes in app/tasks/worker.py...",
      "Application startup complete.",
      "GET /health 200 OK",
      "[queue] replay_failed_jobs shard-2 completed in 214ms",
    ]);

    expect(texts("java")).toEqual([
      "➜  JVM:     OpenJDK 21 / Spring Boot 3.3.4",
      "➜  Gradle:  daemon idle, cache warm",
      "Running DevCommand (`./gradlew bootRun --continuous`)",
      "Info Watching src/main/java and src/main/resources for changes...",
      "> Task :compileJava UP-TO-DATE",
      "Started VantorellApplication in 3.214 seconds",
      "[kafka] consumer lag recovery completed for pricing-core",
      "Tomcat started on port 8080 (http)",
      "[actuator] /health -> UP",
    ]);
  });

  it("starts the values of the arrow lines in one column", () => {
    for (const stack of stacks) {
      const arrowLines = getTerminalEntries(stack)
        .map((entry) => entry.text)
        .filter((text) => text.startsWith("➜"));
      expect(arrowLines).toHaveLength(2);
      for (const text of arrowLines) {
        // arrow, two spaces, label and colon padded to 9, then the value
        expect(text).toMatch(/^\u279C {2}[A-Za-z]+: *\S/);
        expect(text.slice(3, 12)).toMatch(/^[A-Za-z]+: *$/);
        expect(text[12]).not.toBe(" ");
      }
    }
  });
});

describe("per-language content", () => {
  it.each(languages)("%s has its tabled counts", (language) => {
    const content = getLanguageContent(language);
    expect(content.slackMessages).toHaveLength(7);
    expect(content.teamsMessages).toHaveLength(7);
    expect(content.panicMessages).toHaveLength(7);
    expect(content.panicWarnings).toHaveLength(5);
    expect(content.criticalTerminalWarnings).toHaveLength(4);
    expect(content.browserContent.jira).toHaveLength(4);
    expect(content.browserContent.github).toHaveLength(4);
    expect(content.browserContent.ci).toHaveLength(7);
    for (const row of [...content.browserContent.jira, ...content.browserContent.github]) {
      expect(row).toHaveLength(3);
    }
    expect(Object.keys(content.dashboardLabels)).toEqual([
      "Build Health", "Local Server", "Test Coverage", "Bundle Size", "Memory Usage", "Last Build",
    ]);
    expect(content.slackMessages).toEqual(content.teamsMessages);
  });

  it("borrows every English list but the dashboard labels in Spanish and German", () => {
    const english = getLanguageContent("en");
    for (const language of ["es", "de"]) {
      const content = getLanguageContent(language);
      expect({ ...content, dashboardLabels: null }).toEqual({ ...english, dashboardLabels: null });
      expect(content.dashboardLabels).not.toEqual(english.dashboardLabels);
    }
    expect(getLanguageContent("fr").panicMessages).not.toEqual(english.panicMessages);
  });

  it("uses English for a language without content", () => {
    for (const language of ["xx", "", "EN", "constructor", "__proto__"]) {
      expect(getLanguageContent(language)).toBe(getLanguageContent("en"));
    }
    expect(getPanicWarnings("es")).toEqual([
      "critical: prod is down",
      "critical: rollback initiated",
      "critical: incident commander joined bridge",
      "critical: database saturation approaching hard limit",
      "critical: regional failover still unhealthy",
    ]);
  });

  it("hands out a fresh copy of each list", () => {
    const getters = [getSlackMessages, getTeamsMessages, getPanicMessages, getPanicWarnings, getCriticalTerminalWarnings];
    for (const get of getters) {
      const first = get("fr");
      const untouched = [...first];
      first.push("extra");
      first[0] = "changed";
      expect(get("fr")).toEqual(untouched);
    }
  });

  it("shares the browser rows read-only", () => {
    const rows = getBrowserContent("en");
    expect(getBrowserContent("en")).toBe(rows);
    expect(getBrowserContent("de")).toBe(rows);
    expect(rows.jira[0]).toEqual(["APP-118", "Polish settings panel spacing", "In Progress"]);
    expect(rows.github[3]).toEqual(["#1833", "Improve local dev logging", "Merged 12m ago"]);
    expect(rows.ci[6]).toBe("finalizing build summary");
    expect(() => {
      (rows.ci as string[]).push("leak");
    }).toThrow(TypeError);
    expect(rows.ci).toHaveLength(7);
  });
});

describe("translateDashboardLabel", () => {
  it.each([
    ["Bundle Size", "de", "Bundle-Größe"],
    ["Build Health", "fr", "Santé du build"],
    ["Memory Usage", "fr", "Utilisation mémoire"],
    ["Last Build", "es", "Último build"],
    ["Test Coverage", "es", "Cobertura de tests"],
    ["Local Server", "de", "Lokaler Server"],
    ["Local Server", "en", "Local Server"],
    ["Bundle Size", "xx", "Bundle Size"],
    ["Queue Depth", "de", "Queue Depth"],
    ["bundle size", "de", "bundle size"],
    ["constructor", "fr", "constructor"],
    ["toString", "de", "toString"],
  ])("%s in %s is %s", (label, language, expected) => {
    expect(translateDashboardLabel(label, language)).toBe(expected);
  });
});

describe("getGenericTerminalSet", () => {
  it("exists for fr, es and de only", () => {
    for (const language of ["fr", "es", "de"]) {
      const set = getGenericTerminalSet(language);
      expect(set?.lines).toHaveLength(7);
      expect(set?.warnings).toHaveLength(4);
      for (const template of set?.lines ?? []) expect(template).toContain("{service}");
    }
    for (const language of ["en", "xx", "toString"]) {
      expect(getGenericTerminalSet(language)).toBeUndefined();
    }
  });

  it("gives the Spanish set for es", () => {
    const set = getGenericTerminalSet("es");
    expect(set?.lines[0]).toBe("iniciando servidor local para {service}");
    expect(set?.lines[6]).toBe("verificación de tipos completada para {service}");
    expect(set?.warnings).toEqual([
      "advertencia: opción de configuración obsoleta detectada",
      "advertencia: reintentando el observador de archivos local",
      "advertencia: la generación de source maps tardó más de lo esperado",
      "advertencia: falta una dependencia opcional",
    ]);
    expect(getGenericTerminalSet("de")?.lines[4]).toBe("Dateiüberwachung aktiv für {service}");
  });
});

describe("typographic characters", () => {
  const french = getLanguageContent("fr");
  const frenchTexts = [
    ...french.slackMessages,
    ...french.panicMessages,
    ...french.panicWarnings,
    ...french.criticalTerminalWarnings,
    ...french.browserContent.jira.flat(),
    ...french.browserContent.github.flat(),
    ...french.browserContent.ci,
    ...(getGenericTerminalSet("fr")?.lines ?? []),
    ...(getGenericTerminalSet("fr")?.warnings ?? []),
  ];

  it("uses the typographic apostrophe in French, never the straight one", () => {
    expect(frenchTexts.filter((text) => text.includes("'"))).toEqual([]);
    expect(frenchTexts.filter((text) => text.includes("\u2019"))).toEqual([
      "J\u2019ai poussé un petit correctif de style.",
      "J\u2019ai ajouté des notes à la tâche.",
      "pont d\u2019incident en direct",
      "le taux d\u2019erreur a encore doublé",
      "critique : saturation checkout au-dessus du seuil d\u2019auto-scale",
      "Ajuster l\u2019espacement du panneau de réglages",
      "Mettre à jour l\u2019état vide du dashboard",
      "upload de l\u2019artefact de preview",
    ]);
  });

  it("puts a space before every French question mark and colon", () => {
    for (const text of frenchTexts) {
      expect(text).not.toMatch(/[^ ][?:]/);
    }
    expect(french.slackMessages[0]).toBe("Peux-tu vérifier la dernière version du texte UI ?");
    expect(french.panicMessages[5]).toBe("qui gère le warmup du cache ?");
    expect(french.panicWarnings.every((text) => text.startsWith("critique : "))).toBe(true);
  });

  it("keeps the accented letters precomposed and the arrow of the panel lines", () => {
    const all = [...frenchTexts, ...Object.values(getLanguageContent("de").dashboardLabels)];
    for (const text of all) expect(text).toBe(text.normalize("NFC"));
    expect(translateDashboardLabel("Bundle Size", "de")).toBe("Bundle-Gr\u00F6\u00DFe");
    expect(translateDashboardLabel("Last Build", "es")).toBe("\u00DAltimo build");
    expect(getTerminalEntries("java")[0].text.codePointAt(0)).toBe(0x279c);
  });
});

describe("fillService", () => {
  it.each([
    ["serving {service} at localhost", "web-app", "serving web-app at localhost"],
    ["{service} and {service}", "api", "api and {service}"],
    ["no slot here", "api", "no slot here"],
    ["tests passed for {service}", "$&-$1", "tests passed for $&-$1"],
  ])("fills %j with %j", (template, service, expected) => {
    expect(fillService(template, service)).toBe(expected);
  });
});

describe("samplePeople", () => {
  it("lists the six colleagues in order", () => {
    expect(samplePeople).toEqual([
      ["Mira", "Design"],
      ["Jon", "Backend"],
      ["Ari", "Product"],
      ["Nina", "QA"],
      ["Sam", "Frontend"],
      ["Leah", "Docs"],
    ]);
  });
});
