// The drawer inside the real root and desktop: opened by the shortcut, and every edit
// made through it ends panic, since the root restarts the simulation.
import { act, fireEvent, render, screen } from "@testing-library/react";
import App from "../../App";

// Each window shows whether the simulation it receives is in panic.
vi.mock("../FakeDesktop/WindowContent", () => ({
  WindowContent: ({ layoutId, simulation }: { layoutId: string; simulation: { vantorell: boolean } }) => (
    <output data-slot={layoutId}>{simulation.vantorell ? "panic" : "calm"}</output>
  ),
}));

const panicShown = () => Array.from(document.querySelectorAll("output"), (window) => window.textContent);
const drawer = () => document.querySelector("aside")!;

function press(init: KeyboardEventInit) {
  act(() => {
    fireEvent.keyDown(window, init);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  localStorage.setItem("mirefold-config", JSON.stringify({ profile: "developer" }));
  Object.defineProperty(window, "innerWidth", { configurable: true, value: 1600 });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: 980 });
  Object.defineProperty(document.documentElement, "requestFullscreen", { configurable: true, value: async () => undefined });
});

afterEach(() => {
  vi.useRealTimers();
  delete (document.documentElement as Partial<HTMLElement>).requestFullscreen;
});

it("opens and closes with Control+Comma", () => {
  render(<App />);
  expect(drawer().parentElement).toHaveAttribute("aria-hidden", "true");
  press({ code: "Comma", ctrlKey: true });
  expect(drawer().parentElement).not.toHaveAttribute("aria-hidden");
  press({ code: "Comma", ctrlKey: true });
  expect(drawer().parentElement).toHaveAttribute("aria-hidden", "true");
});

it.each<[string, () => void]>([
  ["profile", () => fireEvent.change(screen.getByLabelText("Workspace Profile"), { target: { value: "office" } })],
  ["language", () => fireEvent.change(screen.getByLabelText("Language"), { target: { value: "es" } })],
  ["stack", () => fireEvent.change(screen.getByLabelText("Programming Stack"), { target: { value: "java" } })],
  ["messaging client", () => fireEvent.change(screen.getByLabelText("Messaging Client"), { target: { value: "teams" } })],
  ["channel", () => fireEvent.change(screen.getByLabelText("Active channel"), { target: { value: "#ops" } })],
  ["active look", () => fireEvent.click(screen.getByRole("button", { name: "macOS" }))],
  ["look", () => fireEvent.click(screen.getByRole("button", { name: "Windows" }))],
  ["active colour mode", () => fireEvent.click(screen.getByRole("button", { name: "Dark" }))],
  ["colour mode", () => fireEvent.click(screen.getByRole("button", { name: "Light" }))],
])("editing the %s turns panic off", (_name, edit) => {
  render(<App />);
  press({ code: "Comma", ctrlKey: true });
  press({ code: "Space" });
  expect(new Set(panicShown())).toEqual(new Set(["panic"]));
  act(edit);
  expect(new Set(panicShown())).toEqual(new Set(["calm"]));
});
