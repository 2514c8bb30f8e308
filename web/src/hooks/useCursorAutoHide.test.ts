import { act, fireEvent, renderHook } from "@testing-library/react";
import { useCursorAutoHide } from "./useCursorAutoHide";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe("useCursorAutoHide", () => {
  it("hides after 3 s without input", () => {
    const { result } = renderHook(() => useCursorAutoHide());
    expect(result.current).toBe(false);
    act(() => vi.advanceTimersByTime(2999));
    expect(result.current).toBe(false);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current).toBe(true);
  });

  it.each(["mouseMove", "keyDown", "pointerDown"] as const)("%s shows the pointer and restarts the wait", (kind) => {
    const { result } = renderHook(() => useCursorAutoHide());
    act(() => vi.advanceTimersByTime(3000));
    expect(result.current).toBe(true);
    act(() => {
      fireEvent[kind](window);
    });
    expect(result.current).toBe(false);
    act(() => vi.advanceTimersByTime(2000));
    act(() => {
      fireEvent[kind](window);
    });
    act(() => vi.advanceTimersByTime(2999));
    expect(result.current).toBe(false);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current).toBe(true);
  });

  it("leaves no timer or listener behind", () => {
    const { unmount } = renderHook(() => useCursorAutoHide());
    const removed = vi.spyOn(window, "removeEventListener");
    unmount();
    expect(vi.getTimerCount()).toBe(0);
    expect(removed.mock.calls.map(([type]) => type).sort()).toEqual(["keydown", "mousemove", "pointerdown"]);
  });
});
