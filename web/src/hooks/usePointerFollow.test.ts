import { fireEvent, renderHook } from "@testing-library/react";
import { usePointerFollow } from "./usePointerFollow";

function setup() {
  const follower = { onMove: vi.fn(), onEnd: vi.fn() };
  const hook = renderHook(() => usePointerFollow());
  hook.result.current.follow(follower);
  return { follower, ...hook };
}

const held = (clientX: number) => ({ buttons: 1, clientX, clientY: 0 });

describe("usePointerFollow", () => {
  it.each([
    ["a release on the document", () => fireEvent.pointerUp(document)],
    ["a cancel on the window", () => fireEvent.pointerCancel(window)],
    ["a move with no button held", () => fireEvent.pointerMove(document.body, { buttons: 0, clientX: 9 })],
  ])("follows held moves anywhere and stops for good at %s", (_name, finish) => {
    const { follower } = setup();
    fireEvent.pointerMove(document.body, held(4));
    fireEvent.pointerMove(document, held(5));
    expect(follower.onMove.mock.calls.map(([event]) => event.clientX)).toEqual([4, 5]);

    finish();
    expect(follower.onEnd).toHaveBeenCalledTimes(1);
    expect(follower.onMove).toHaveBeenCalledTimes(2);
    fireEvent.pointerMove(document.body, held(6));
    fireEvent.pointerUp(document);
    expect([follower.onMove.mock.calls.length, follower.onEnd.mock.calls.length]).toEqual([2, 1]);
  });

  it("hears the release even when the pressed element stops it, and lets go on stop or unmount", () => {
    const stopper = document.createElement("div");
    document.body.append(stopper);
    stopper.addEventListener("pointerup", (event) => event.stopPropagation());
    const { follower, result, unmount } = setup();
    fireEvent.pointerUp(stopper);
    expect(follower.onEnd).toHaveBeenCalledTimes(1);

    const second = { onMove: vi.fn(), onEnd: vi.fn() };
    result.current.follow(second);
    result.current.stop();
    fireEvent.pointerMove(document, held(1));
    expect(second.onMove).not.toHaveBeenCalled();

    const third = { onMove: vi.fn(), onEnd: vi.fn() };
    result.current.follow(third);
    unmount();
    fireEvent.pointerMove(document, held(1));
    fireEvent.pointerUp(document);
    expect([third.onMove.mock.calls.length, third.onEnd.mock.calls.length]).toEqual([0, 0]);
    stopper.remove();
  });
});
