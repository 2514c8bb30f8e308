import { render } from "@testing-library/react";
import { defaultConfig, type OperatingSystem, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import { calendarMonthCells } from "../../lib/officeCalendar";
import { shownOfficeTasks } from "../../lib/officeTasks";
import { WindowContent, type WindowContentProps } from "../FakeDesktop/WindowContent";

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
  vi.mocked(calendarMonthCells).mockClear();
  vi.mocked(shownOfficeTasks).mockClear();
});

// The desktop hands every window the same callbacks on every render; only the state record is new.
const callbacks = {
  browserNativeStatus: "hidden",
  browserNativeMessage: null,
  activeBrowserSnapshotDataUrl: null,
  hasFreshBrowserSnapshot: false,
  shouldShowFrozenBrowserSnapshot: false,
  onBrowserStateChange: () => {},
  onBrowserNativeContentHostChange: () => {},
  onCloseWindow: () => {},
  onMinimizeWindow: () => {},
  onToggleMaximizeWindow: () => {},
  onMacTitleBarPointerDown: () => {},
} satisfies Partial<WindowContentProps>;

it.each<OperatingSystem>(["macos", "windows"])("%s: a simulation tick leaves the calendar and the tasks alone; panic redraws them", (operatingSystem) => {
  const config: WorkspaceConfig = { ...defaultConfig, profile: "office", operatingSystem };
  const calm = createInitialSimulationState(config);
  const windows = (simulation: typeof calm) => (
    <>
      {(["browser", "chat"] as const).map((slot) => (
        <WindowContent key={slot} layoutId={slot} isMaximized={false} simulation={simulation} config={config} {...callbacks} />
      ))}
    </>
  );
  const view = render(windows(calm));
  const first = renders();
  expect(first).toEqual([1, 1]);

  // A tick hands over a new state record with new activity but the same panic flag.
  view.rerender(windows({ ...calm, terminalLogs: [...calm.terminalLogs], panicIntensity: 0.1 }));
  expect(renders()).toEqual(first);

  view.rerender(windows({ ...calm, vantorell: true }));
  expect(renders()).toEqual([2, 2]);
});
