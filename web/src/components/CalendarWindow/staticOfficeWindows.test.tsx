import { render } from "@testing-library/react";
import { defaultConfig, type OperatingSystem, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import { calendarMonthCells } from "../../lib/officeCalendar";
import { shownOfficeTasks } from "../../lib/officeTasks";
import { FakeDesktop } from "../FakeDesktop/FakeDesktop";

// Each render of the calendar and of the task list asks for its data once, so the calls count renders.
vi.mock("../../lib/officeCalendar", async (importOriginal) => {
  const actual = await importOriginal<typeof import("../../lib/officeCalendar")>();
  return { ...actual, calendarMonthCells: vi.fn(actual.calendarMonthCells) };
});
vi.mock("../../lib/officeTasks", async (importOriginal) => {
  const actual = await importOriginal<typeof import("../../lib/officeTasks")>();
  return { ...actual, shownOfficeTasks: vi.fn(actual.shownOfficeTasks) };
});

const renders = () => [vi.mocked(calendarMonthCells).mock.calls.length, vi.mocked(shownOfficeTasks).mock.calls.length];

beforeEach(() => {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: 1600 });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: 980 });
  vi.mocked(calendarMonthCells).mockClear();
  vi.mocked(shownOfficeTasks).mockClear();
});

it.each<OperatingSystem>(["macos", "windows"])("%s: a simulation tick leaves the calendar and the tasks alone; panic redraws them", (operatingSystem) => {
  const config: WorkspaceConfig = { ...defaultConfig, profile: "office", operatingSystem };
  const calm = createInitialSimulationState(config);
  const desktop = (simulation: typeof calm) => (
    <FakeDesktop simulation={simulation} cursorHidden={false} config={config} settingsOpen={false} onCloseSettings={() => {}} onConfigChange={() => {}} />
  );
  const view = render(desktop(calm));
  const first = renders();
  expect(first.every((count) => count > 0)).toBe(true);

  // A tick hands over a new state record with new activity but the same panic flag.
  view.rerender(desktop({ ...calm, terminalLogs: [...calm.terminalLogs], panicIntensity: 0.1 }));
  expect(renders()).toEqual(first);

  view.rerender(desktop({ ...calm, vantorell: true }));
  expect(renders()).toEqual(first.map((count) => count + 1));
});
