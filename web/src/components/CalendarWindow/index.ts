export { CalendarWindow, type CalendarWindowProps } from "./CalendarWindow";
