// The fake editor's project tree: the stack's listed paths turned into nested nodes.
import type { Stack } from "./config";

export interface ExplorerFile {
  readonly type: "file";
  readonly name: string;
  /** The components up to this one, joined with "/". */
  readonly path: string;
}

export interface ExplorerFolder {
  readonly type: "folder";
  readonly name: string;
  readonly path: string;
  /** In the order the entries first named them; never sorted. */
  readonly children: readonly ExplorerNode[];
}

export type ExplorerNode = ExplorerFile | ExplorerFolder;

/** The paths the explorer lists for a stack, the sample files' paths among them. */
export function explorerEntries(stack: Stack, samplePaths: readonly string[]): string[] {
  switch (stack) {
    case "typescript":
      return [
        "dist",
        "src/components",
        "src/lib",
        ...samplePaths,
        "src/index.css",
        "src/main.tsx",
        "src-host/capabilities",
        "src-host/icons",
        "src-host/src",
        "package.json",
        "tailwind.config.js",
        "vite.config.ts",
      ];
    case "python":
      return [...samplePaths, "app/routes", "app/tasks", "tests", ".venv", "docker-compose.yml", "README.md"];
    case "java":
      return [
        ...samplePaths,
        "src/main/java/app/vantorell/dashboard",
        "src/main/resources",
        "src/test/java/app/vantorell",
        "gradle",
        "README.md",
      ];
  }
}

// Built in mutable form, then handed out as read-only records.
interface DraftNode {
  type: "file" | "folder";
  name: string;
  path: string;
  children: DraftNode[];
}

function freeze(node: DraftNode): ExplorerNode {
  if (node.type === "file") return { type: "file", name: node.name, path: node.path };
  return { type: "folder", name: node.name, path: node.path, children: node.children.map(freeze) };
}

/**
 * Nests the entries by their "/" components. A component first seen as the end of an entry
 * is a file; it becomes a folder once a later entry runs through it. Repeats add nothing.
 */
export function buildExplorerTree(entries: readonly string[]): ExplorerNode[] {
  const roots: DraftNode[] = [];
  for (const entry of entries) {
    const components = entry.split("/");
    let level = roots;
    components.forEach((name, index) => {
      const last = index === components.length - 1;
      let node = level.find((candidate) => candidate.name === name);
      if (!node) {
        node = { type: last ? "file" : "folder", name, path: components.slice(0, index + 1).join("/"), children: [] };
        level.push(node);
      }
      if (!last) {
        node.type = "folder";
        level = node.children;
      }
    });
  }
  return roots.map(freeze);
}

export interface ExplorerRow {
  readonly node: ExplorerNode;
  /** 0 at the root. */
  readonly depth: number;
}

/** Every node depth-first, folders always open. */
export function explorerRows(nodes: readonly ExplorerNode[], depth = 0): ExplorerRow[] {
  return nodes.flatMap((node) => [{ node, depth }, ...(node.type === "folder" ? explorerRows(node.children, depth + 1) : [])]);
}
