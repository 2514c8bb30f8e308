import { act, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useContainerWidth } from "./useContainerWidth";

class FakeResizeObserver {
  static last: FakeResizeObserver | null = null;
  observed: Element[] = [];
  disconnect = vi.fn();
  constructor(readonly report: () => void) {
    FakeResizeObserver.last = this;
  }
  observe(element: Element) {
    this.observed.push(element);
  }
}

function Probe() {
  const { containerRef, width } = useContainerWidth();
  return <div ref={containerRef} data-width={width} />;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("useContainerWidth", () => {
  it("measures at mount, again on every report, and stops observing at unmount", () => {
    vi.stubGlobal("ResizeObserver", FakeResizeObserver);
    let clientWidth = 459;
    const spy = vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockImplementation(() => clientWidth);
    const { container, unmount } = render(<Probe />);
    const element = container.firstElementChild!;
    expect(element.getAttribute("data-width")).toBe("459");
    const observer = FakeResizeObserver.last!;
    expect(observer.observed).toEqual([element]);

    clientWidth = 600;
    act(() => observer.report());
    expect(element.getAttribute("data-width")).toBe("600");

    unmount();
    expect(observer.disconnect).toHaveBeenCalledTimes(1);
    spy.mockRestore();
  });

  it("keeps its first measure where there is no resize observer", () => {
    vi.stubGlobal("ResizeObserver", undefined);
    const { container } = render(<Probe />);
    expect(container.firstElementChild!.getAttribute("data-width")).toBe("0");
  });
});
