import { render } from "@testing-library/react";
import type { FunctionComponent } from "react";
import { defaultConfig, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import type { SimulationState } from "../../lib/simulation";
import { FakeDesktop } from "../FakeDesktop/FakeDesktop";

// Counts the editor's own renders while keeping its memo comparison as it is.
const renders = vi.hoisted(() => ({ count: 0 }));
vi.mock("./index", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./index")>();
  const memoized = actual.EditorWindow as unknown as { type: FunctionComponent<never> };
  const counted = (props: never) => {
    renders.count += 1;
    return memoized.type(props);
  };
  return { ...actual, EditorWindow: { ...memoized, type: counted } };
});

beforeEach(() => {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: 1600 });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: 980 });
});

describe("EditorWindow on the desktop", () => {
  // Three renders of the whole desktop: slow on a busy machine, hence the longer timeout.
  it.each(["macos", "windows"] as const)("is not drawn again by ticks that leave its props alone (%s look)", (operatingSystem) => {
    const config: WorkspaceConfig = { ...defaultConfig, profile: "developer", operatingSystem };
    const first = createInitialSimulationState(config);
    const desktop = (simulation: SimulationState) => (
      <FakeDesktop simulation={simulation} cursorHidden={false} config={config} settingsOpen={false} onCloseSettings={() => {}} onConfigChange={() => {}} />
    );
    const view = render(desktop(first));
    expect(document.querySelector("[data-editor]")).not.toBeNull();
    const before = renders.count;

    // What the terminal, chat and dashboard channels change on their ticks.
    const ticked = createInitialSimulationState(config);
    view.rerender(desktop({ ...first, terminalLogs: ticked.terminalLogs, chatMessages: ticked.chatMessages, metrics: ticked.metrics, panicIntensity: 0.2 }));
    expect(renders.count).toBe(before);

    view.rerender(desktop({ ...first, vantorell: true }));
    expect(renders.count).toBe(before + 1);
  }, 20_000);
});
