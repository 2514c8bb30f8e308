import { getIdeFiles } from "./content";
import type { Stack } from "./config";
import { buildExplorerTree, explorerEntries, explorerRows, type ExplorerNode } from "./editorTree";

/** The tree as nested names: a folder is [name, children], a file its name. */
type Shape = string | readonly [string, readonly Shape[]];

function shape(nodes: readonly ExplorerNode[]): Shape[] {
  return nodes.map((node) => (node.type === "folder" ? [node.name, shape(node.children)] : node.name));
}

function treeOf(stack: Stack) {
  return buildExplorerTree(explorerEntries(stack, getIdeFiles(stack).map((file) => file.path)));
}

describe("the project tree of each stack", () => {
  const expected: Record<Stack, Shape[]> = {
    typescript: [
      "dist",
      ["src", [["components", ["FakeDesktop.tsx"]], "lib", "App.tsx", "index.css", "main.tsx"]],
      "tsconfig.json",
      ["src-host", ["host.conf.json", "capabilities", "icons", "src"]],
      "package.json",
      "tailwind.config.js",
      "vite.config.ts",
    ],
    python: [
      "pyproject.toml",
      ["app", ["main.py", ["tasks", ["worker.py"]], "routes"]],
      "docker-compose.yml",
      "tests",
      ".venv",
      "README.md",
    ],
    java: [
      "pom.xml",
      [
        "src",
        [
          [
            "main",
            [
              ["java", [["app", [["vantorell", ["VantorellApplication.java", ["dashboard", ["DashboardService.java"]]]]]]]],
              ["resources", ["application.yml"]],
            ],
          ],
          ["test", [["java", [["app", ["vantorell"]]]]]],
        ],
      ],
      "gradle",
      "README.md",
    ],
  };

  it.each(Object.entries(expected) as [Stack, Shape[]][])("%s", (stack, tree) => {
    expect(shape(treeOf(stack))).toEqual(tree);
  });

  it("gives every node the path that leads to it, so each sample file is found by its own path", () => {
    for (const stack of ["typescript", "python", "java"] as const) {
      const paths = explorerRows(treeOf(stack)).map((row) => row.node.path);
      for (const file of getIdeFiles(stack)) expect(paths.filter((path) => path === file.path)).toHaveLength(1);
    }
  });
});

describe("buildExplorerTree", () => {
  it("turns a file into a folder when a later entry runs through it, and ignores repeats", () => {
    expect(shape(buildExplorerTree(["a/b", "c", "a/b/d", "c", "a/b"]))).toEqual([["a", [["b", ["d"]]]], "c"]);
  });

  it("lists rows depth-first with their depth", () => {
    const rows = explorerRows(buildExplorerTree(["x/y/z", "w"]));
    expect(rows.map((row) => [row.node.path, row.depth])).toEqual([
      ["x", 0],
      ["x/y", 1],
      ["x/y/z", 2],
      ["w", 0],
    ]);
  });
});
