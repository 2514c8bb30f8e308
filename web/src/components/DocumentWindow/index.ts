export { DocumentWindow, type DocumentWindowProps } from "./DocumentWindow";
