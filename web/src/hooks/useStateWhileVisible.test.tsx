import { act, render, screen } from "@testing-library/react";
import { useStateWhileVisible } from "./useStateWhileVisible";

function setVisibility(state: DocumentVisibilityState) {
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => state });
}

let publish: (next: number) => void = () => {};
let renders = 0;

function Counter() {
  const [value, set] = useStateWhileVisible(() => 0);
  publish = set;
  renders += 1;
  return <output>{value}</output>;
}

beforeEach(() => {
  renders = 0;
  setVisibility("visible");
});

afterAll(() => {
  delete (document as { visibilityState?: unknown }).visibilityState;
});

describe("useStateWhileVisible", () => {
  it("renders every value while the document is visible", () => {
    render(<Counter />);
    act(() => publish(1));
    act(() => publish(2));
    expect(screen.getByRole("status").textContent).toBe("2");
    expect(renders).toBe(3);
  });

  it("renders nothing while hidden, and the newest value within the event that shows the document", () => {
    render(<Counter />);
    setVisibility("hidden");
    act(() => document.dispatchEvent(new Event("visibilitychange")));
    for (let next = 1; next <= 5; next += 1) act(() => publish(next));
    expect(renders).toBe(1);
    expect(screen.getByRole("status").textContent).toBe("0");

    act(() => {
      setVisibility("visible");
      document.dispatchEvent(new Event("visibilitychange"));
      // Still inside the event: an update left to the scheduler would not be on screen yet.
      expect(screen.getByRole("status").textContent).toBe("5");
    });
    expect(renders).toBe(2);
  });

  it("shows the last value published while visible when nothing came while hidden", () => {
    render(<Counter />);
    act(() => publish(7));
    setVisibility("hidden");
    act(() => document.dispatchEvent(new Event("visibilitychange")));
    act(() => {
      setVisibility("visible");
      document.dispatchEvent(new Event("visibilitychange"));
    });
    expect(screen.getByRole("status").textContent).toBe("7");
    expect(renders).toBe(2);
  });
});
