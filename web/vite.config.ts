/// <reference types="vitest/config" />
import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";

// Markers in src/index.css around the framework's output. The component style
// modules are moved in front of it, so the stylesheet reads: icon font, style
// modules, framework base and utilities, global rules, variants.
const frameworkStart = ".tesk-css-framework-start{--tesk-css-marker:1}";
const frameworkEnd = ".tesk-css-framework-end{--tesk-css-marker:2}";

function orderStylesheet(): Plugin {
  return {
    name: "vantorell:order-stylesheet",
    apply: "build",
    enforce: "post",
    generateBundle(_options, bundle) {
      for (const file of Object.values(bundle)) {
        if (file.type !== "asset" || !file.fileName.endsWith(".css")) continue;
        // Drop the bundler's chunk-boundary comments along the way.
        const css = String(file.source).replace(/\/\*\$vite\$:\d+\*\//g, "");
        const start = css.indexOf(frameworkStart);
        const end = css.indexOf(frameworkEnd);
        if (start < 0 || end < start) {
          this.error(`stylesheet markers not found in ${file.fileName}`);
        }
        // Each piece is minified on its own line; the stylesheet stays one line.
        const head = css.slice(0, start).trim();
        const framework = css.slice(start + frameworkStart.length, end).trim();
        const modules = css.slice(end + frameworkEnd.length).trim();
        file.source = `${head}${modules}${framework}\n`;
      }
    },
  };
}

export default defineConfig({
  plugins: [react(), orderStylesheet()],
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // One stylesheet for the whole page; script chunks only for lazy imports.
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    rollupOptions: {
      output: {
        assetFileNames: (asset) =>
          (asset.names ?? []).some((name) => name.endsWith(".css")) ? "assets/index-[hash][extname]" : "assets/[name]-[hash][extname]",
      },
    },
  },
  test: {
    environment: "jsdom",
    globals: true,
    setupFiles: ["./src/test/setup.ts"],
    include: ["src/**/*.test.{ts,tsx}"],
    // Whole-desktop renders in jsdom take seconds on a busy machine; the default 5 s cut them off.
    testTimeout: 30_000,
    // Style modules give their class maps in tests too, so class checks mean something.
    css: { include: [/\.module\.css$/] },
  },
});
