import { render } from "@testing-library/react";
import { defaultConfig, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import { FakeDesktop } from "./FakeDesktop";

// The sheet and the page stand in for their windows' whole content: they render only
// when their window does.
const renders = vi.hoisted(() => ({ sheet: 0, page: 0 }));
vi.mock("../SpreadsheetWindow/SheetGrid", () => ({
  SheetGrid: () => {
    renders.sheet += 1;
    return null;
  },
}));
vi.mock("../DocumentWindow/DocumentPage", () => ({
  DocumentPage: () => {
    renders.page += 1;
    return null;
  },
}));

describe("the static office windows", () => {
  it.each(["macos", "windows"] as const)("skip simulation ticks in the %s look but follow configuration changes", (operatingSystem) => {
    Object.assign(renders, { sheet: 0, page: 0 });
    const config: WorkspaceConfig = { ...defaultConfig, profile: "office", operatingSystem };
    const props = { cursorHidden: false, settingsOpen: false, onCloseSettings: () => {}, onConfigChange: () => {} };
    const simulation = createInitialSimulationState(config);
    const view = render(<FakeDesktop {...props} config={config} simulation={simulation} />);
    expect(renders).toEqual({ sheet: 1, page: 1 });

    for (let tick = 0; tick < 3; tick += 1) {
      view.rerender(<FakeDesktop {...props} config={config} simulation={{ ...simulation, panicIntensity: tick / 10 }} />);
    }
    expect(renders).toEqual({ sheet: 1, page: 1 });

    view.rerender(<FakeDesktop {...props} config={{ ...config, language: "de" }} simulation={simulation} />);
    expect(renders).toEqual({ sheet: 2, page: 2 });
  });
});
