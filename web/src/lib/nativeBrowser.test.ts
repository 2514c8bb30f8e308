import { failureMessage, nativeWebviewLabel, viewPlacement } from "./nativeBrowser";

describe("nativeWebviewLabel", () => {
  it.each([
    ["web-12", "browser-tab-web-12"],
    ["jira", "browser-tab-jira"],
    ["a b.c", "browser-tab-a-b-c"],
    ["x:y/z_w", "browser-tab-x:y/z_w"],
    ["é#?", "browser-tab----"],
  ])("%s gives %s", (id, label) => expect(nativeWebviewLabel(id)).toBe(label));
});

describe("viewPlacement", () => {
  it.each([
    [{ left: 0, top: 0, width: 0.4, height: 300.5 }, { left: 0, top: 0, width: 1, height: 301 }],
    [{ left: -30.4, top: 2.5, width: 10, height: 10 }, { left: -30, top: 3, width: 10, height: 10 }],
    [{ left: -2.5, top: -0.5, width: 0, height: -4 }, { left: -2, top: -0, width: 1, height: 1 }],
  ])("%o is placed at %o", (rect, placed) => expect(viewPlacement(rect)).toEqual(placed));
});

describe("failureMessage", () => {
  it.each([
    [new Error("boom"), "boom"],
    ["plain text", "plain text"],
    [42, "42"],
    [undefined, "fallback"],
    [null, "fallback"],
  ])("%o gives %s", (error, text) => expect(failureMessage(error, "fallback")).toBe(text));
});
