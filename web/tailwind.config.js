/** @type {import('tailwindcss').Config} */
export default {
  content: ["./index.html", "./src/**/*.{ts,tsx}"],
  theme: {
    extend: {
      animation: {
        blink: "blink 1.2s steps(2, end) infinite",
      },
      keyframes: {
        // Through the opacity filter, which looks the same as the opacity property:
        // the web view repaints a large part of the caret's window for each change
        // of an element's opacity, but only the caret for a change of its filter.
        blink: {
          "0%, 49%": { filter: "opacity(1)" },
          "50%, 100%": { filter: "opacity(0.35)" },
        },
      },
      boxShadow: {
        window: "0 28px 80px rgba(0,0,0,0.42)",
      },
      fontFamily: {
        mono: ['"IBM Plex Mono"', "SFMono-Regular", "monospace"],
      },
    },
  },
  plugins: [],
};
