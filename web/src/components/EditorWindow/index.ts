export { EditorWindow, type EditorWindowProps } from "./EditorWindow";
