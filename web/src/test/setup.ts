import "@testing-library/jest-dom/vitest";

// jsdom lays nothing out: it has no element scrolling and no resize observation.
// These stand-ins do nothing; a test that needs either replaces them.
if (!Element.prototype.scrollTo) {
  Element.prototype.scrollTo = function scrollTo() {};
}
if (!("ResizeObserver" in globalThis)) {
  globalThis.ResizeObserver = class ResizeObserver {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
}
