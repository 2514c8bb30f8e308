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

  it.each(["mouseMove", "keyDown", "pointerDown"] as const)(
    "%s counts even when the element under it stops it on the way up",
    (kind) => {
      const { result } = renderHook(() => useCursorAutoHide());
      const handle = document.body.appendChild(document.createElement("div"));
      handle.addEventListener(kind.toLowerCase(), (event) => event.stopPropagation());
      act(() => vi.advanceTimersByTime(3000));
      act(() => {
        fireEvent[kind](handle);
      });
      expect(result.current).toBe(false);
      handle.remove();
    },
  );

  it("leaves no timer or listener behind", () => {
    const added = vi.spyOn(window, "addEventListener");
    const { unmount } = renderHook(() => useCursorAutoHide());
    const removed = vi.spyOn(window, "removeEventListener");
    unmount();
    expect(vi.getTimerCount()).toBe(0);
    // A listener is only removed with the same type, function and capture flag it was added with.
    const capture = (options: unknown) => (typeof options === "boolean" ? options : Boolean((options as AddEventListenerOptions)?.capture));
    const key = ([type, listener, options]: unknown[]) => [type, listener, capture(options)];
    expect(removed.mock.calls.map(key)).toEqual(added.mock.calls.map(key));
    expect(removed.mock.calls.map(([type]) => type).sort()).toEqual(["keydown", "mousemove", "pointerdown"]);
    added.mockRestore();
  });
});
