export { BrowserWindow, type BrowserWindowProps } from "./BrowserWindow";
