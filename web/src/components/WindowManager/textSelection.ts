// While a window is dragged or resized the page must not select text under the
// pointer. The body's own inline value is kept and put back afterwards.

interface SavedSelection {
  userSelect: string;
  webkitUserSelect: string;
}

export interface TextSelectionGuard {
  suspend(): void;
  resume(): void;
}

export function createTextSelectionGuard(): TextSelectionGuard {
  let saved: SavedSelection | null = null;
  return {
    suspend() {
      if (saved || typeof document === "undefined") return;
      const style = document.body.style;
      saved = {
        userSelect: style.getPropertyValue("user-select"),
        webkitUserSelect: style.getPropertyValue("-webkit-user-select"),
      };
      // WebKit engines still read only the prefixed property.
      style.setProperty("user-select", "none");
      style.setProperty("-webkit-user-select", "none");
    },
    resume() {
      if (!saved || typeof document === "undefined") return;
      const style = document.body.style;
      restore(style, "user-select", saved.userSelect);
      restore(style, "-webkit-user-select", saved.webkitUserSelect);
      saved = null;
    },
  };
}

function restore(style: CSSStyleDeclaration, property: string, value: string) {
  if (value) style.setProperty(property, value);
  else style.removeProperty(property);
}
