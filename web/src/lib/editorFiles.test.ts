import { getIdeFiles } from "./content";
import { breadcrumbScope, cursorLineIn, displayedFile, fileIcon, languageName } from "./editorFiles";
import { draggedExplorerWidth, draggedPanelHeight } from "./editorPanes";

describe("fileIcon", () => {
  it.each([
    ["tsconfig.json", "json", "#cbcb41"],
    ["main.py", "symbol-file", "#ffd866"],
    ["DashboardService.java", "symbol-class", "#f78c6c"],
    ["pom.xml", "file-code", "#d7ba7d"],
    ["docker-compose.yml", "file-code", "#d7ba7d"],
    ["pyproject.toml", "file-code", "#d7ba7d"],
    ["App.tsx", "file-code", "#4fc1ff"],
    ["vite.config.ts", "symbol-file", "#4fc1ff"],
    ["README.md", "file", "#a8a29e"],
    [".venv", "file", "#a8a29e"],
  ])("%s", (name, glyph, color) => {
    expect(fileIcon(name)).toEqual({ glyph, color });
  });
});

describe("the shown file", () => {
  it("names each language and falls back to JSON with Comments", () => {
    expect(["py", "java", "xml", "tsx", "ts", "json", "toml"].map(languageName)).toEqual([
      "Python",
      "Java",
      "XML",
      "TypeScript React",
      "TypeScript",
      "JSON with Comments",
      "JSON with Comments",
    ]);
  });

  it("reads the breadcrumb's middle step from the language or the holding folder", () => {
    const scopes = (stack: "typescript" | "python" | "java") => getIdeFiles(stack).map(breadcrumbScope);
    expect(scopes("typescript")).toEqual(["{ } compilerOptions", "src", "components", "{ } compilerOptions"]);
    expect(scopes("python")).toEqual(["{ } compilerOptions", "app", "tasks", "{ } compilerOptions"]);
    expect(scopes("java")).toEqual(["workspace", "vantorell", "dashboard", "{ } compilerOptions"]);
  });

  it("shows the stack's first file for an id it does not have, and keeps the cursor inside the file", () => {
    const files = getIdeFiles("java");
    expect(displayedFile(files, "tsconfig").id).toBe("pom");
    expect(displayedFile(files, "service-java").id).toBe("service-java");
    expect(cursorLineIn(files[0], 8)).toBe(8);
    expect(cursorLineIn(files[2], 12)).toBe(8);
    expect(cursorLineIn({ ...files[2], lines: ["a", "b", "c"] }, 8)).toBe(3);
  });
});

describe("pane limits", () => {
  it.each([
    // row width, drag, expected width
    [900, 500, 420],
    [680, 500, 420],
    [600, 500, 340],
    [500, 500, 240],
    [450, 500, 240],
    [900, -500, 180],
    [900, 30, 316],
  ])("explorer in a %i px row dragged by %i px is %i px", (rowWidth, dx, width) => {
    expect(draggedExplorerWidth(286, dx, rowWidth)).toBe(width);
  });

  it.each([
    // column height, drag (up is negative), expected height
    [700, -500, 420],
    [600, -500, 420],
    [480, -500, 300],
    [350, -500, 170],
    [300, -500, 170],
    [700, 500, 140],
    [700, -20, 240],
  ])("panel in a %i px column dragged by %i px is %i px", (columnHeight, dy, height) => {
    expect(draggedPanelHeight(220, dy, columnHeight)).toBe(height);
  });
});
