import { highlightLine, type TokenRole } from "./editorTokens";

type Piece = readonly [text: string, role: TokenRole];

function pieces(line: string, language: string): Piece[] {
  return highlightLine(line, language).map((token) => [token.text, token.role]);
}

describe("highlightLine", () => {
  const cases: readonly (readonly [stack: string, language: string, line: string, expected: readonly Piece[]])[] = [
    // typescript: JSON pairs and script rules
    ["typescript", "json", '    "target": "ES2020",', [["    ", "indent"], ['"target"', "key"], [": ", "plain"], ['"ES2020",', "string"]]],
    ["typescript", "json", '  "compilerOptions": {', [["  ", "indent"], ['"compilerOptions"', "key"], [": ", "plain"], ["{", "string"]]],
    ["typescript", "json", '"noEmit":     true', [['"noEmit"', "key"], [": ", "plain"], ["true", "string"]]],
    ["typescript", "json", '"empty":', [['"empty"', "key"], [": ", "plain"]]],
    ["typescript", "json", '  "spaced" : true', [['  "spaced" : true', "plain"]]],
    ["typescript", "json", "  },", [["  },", "plain"]]],
    [
      "typescript",
      "tsx",
      'import { useEffect, useRef, useState } from "react";',
      [
        ["import", "keyword"],
        [" { ", "plain"],
        ["useEffect", "name"],
        [", useRef, ", "plain"],
        ["useState", "name"],
        [" } ", "plain"],
        ["from", "keyword"],
        [" ", "plain"],
        ['"react"', "string"],
        [";", "plain"],
      ],
    ],
    // Boundaries are judged within the rest of the line: the end of "prototype" is a word.
    ["typescript", "tsx", "prototype", [["proto", "plain"], ["type", "keyword"]]],
    ["typescript", "tsx", "typeof FakeDesktopProps", [["typeof FakeDesktopProps", "plain"]]],
    ["typescript", "tsx", "x = createInitialSimulationState();", [["x = ", "plain"], ["createInitialSimulationState", "name"], ["();", "plain"]]],
    ["typescript", "ts", "const n = 42; // return 'x'", [["const", "keyword"], [" n = 42; // ", "plain"], ["return", "keyword"], [" ", "plain"], ["'x'", "string"]]],
    ["typescript", "tsx", "\"it's\" 'say \"hi\"'", [["\"it's\"", "string"], [" ", "plain"], ["'say \"hi\"'", "string"]]],
    ["typescript", "tsx", 'return "open', [["return", "keyword"], [' "open', "plain"]]],
    // python: TOML and YAML samples go through the JSON colouring and stay plain
    ["python", "json", 'name = "vantorell"', [['name = "vantorell"', "plain"]]],
    ["python", "json", "    image: redis:7", [["    image: redis:7", "plain"]]],
    ["python", "py", '@app.get("/health")', [['@app.get("/health")', "decorator"]]],
    [
      "python",
      "py",
      "@shared_task(autoretry_for=(ConnectionError,), max_retries=3)",
      [["@shared_task(autoretry_for", "decorator"], ["=(ConnectionError,), max_retries=3)", "plain"]],
    ],
    [
      "python",
      "py",
      "async def read_health() -> dict[str, str]:",
      [
        ["async", "keyword"],
        [" ", "plain"],
        ["def", "keyword"],
        [" read_health() -> ", "plain"],
        ["dict", "type"],
        ["[", "plain"],
        ["str", "type"],
        [", ", "plain"],
        ["str", "type"],
        ["]:", "plain"],
      ],
    ],
    ["python", "py", "domain = print(index)", [["doma", "plain"], ["in", "keyword"], [" = print(index)", "plain"]]],
    ["python", "py", "# retry for a while", [["# retry ", "plain"], ["for", "keyword"], [" a while", "plain"]]],
    ["python", "py", "    return None", [["    ", "plain"], ["return", "keyword"], [" ", "plain"], ["None", "type"]]],
    ["python", "py", "port = 8000", [["port = 8000", "plain"]]],
    // java: script rules, so an annotation is not a decorator
    ["java", "xml", "  <version>0.1.0</version>", [["  <version>0.1.0</version>", "plain"]]],
    ["java", "xml", '<project xmlns="http://maven">', [["<project xmlns=", "plain"], ['"http://maven"', "string"], [">", "plain"]]],
    ["java", "java", "@SpringBootApplication", [["@SpringBootApplication", "plain"]]],
    ["java", "java", "import org.springframework.boot.SpringApplication;", [["import", "keyword"], [" org.springframework.boot.SpringApplication;", "plain"]]],
    [
      "java",
      "java",
      '        System.out.println("build ready for " + serviceName);',
      [["        System.out.println(", "plain"], ['"build ready for "', "string"], [" + serviceName);", "plain"]],
    ],
    ["java", "json", "  port: 8080", [["  port: 8080", "plain"]]],
  ];

  it.each(cases)("%s %s: %s", (_stack, language, line, expected) => {
    expect(pieces(line, language)).toEqual(expected);
  });

  it.each(["json", "py", "tsx", "java"])("draws an empty %s line as one plain space", (language) => {
    expect(pieces("", language)).toEqual([[" ", "plain"]]);
  });
});
