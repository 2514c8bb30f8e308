import type { SamplePerson } from "./types";

/** Colleagues who write in the chat window, as [name, team]. */
export const samplePeople: readonly SamplePerson[] = [
  ["Mira", "Design"],
  ["Jon", "Backend"],
  ["Ari", "Product"],
  ["Nina", "QA"],
  ["Sam", "Frontend"],
  ["Leah", "Docs"],
];
