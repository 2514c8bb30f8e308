export { TerminalWindow, type TerminalWindowProps } from "./TerminalWindow";
